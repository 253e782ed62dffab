#pragma once

class Dialogen;
class ServerVerbinding;
struct EventGegevens;

// The LITE transfer panel: the server's tournament files in a check list, a local folder, and
// downloading or uploading the ticked files.

// Fills the list once, when the LITE mode starts: plain names ending in ".smw" whose abbreviation has
// one to three characters, sorted by character code, all unticked.
void VulBestandenlijstInPanelUpload(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);

// Item index of the list changed its tick: "Alle bestanden" (0) ticks or unticks every file.
void clbUploadBestandenClickCheck(EventGegevens& e, int index, bool aangevinkt);

void mUploadBestandsmapClick(EventGegevens& e, Dialogen& dlg);
void bUploadDownloadenClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);
void bUploadUploadenClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);
