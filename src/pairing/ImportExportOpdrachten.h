#pragma once

#include <QString>

class Dialogen;
class ServerVerbinding;
struct EventGegevens;

// The "Import" and "Export" commands for pairing-program files: ask which tournament, fetch from or
// send to the server, run the reader or writer, report in Dutch and recompute where needed.

// Asks for a tournament's abbreviation under the caption Koptekst. True with its index in t when
// one matches exactly; "Ongeldige toernooinaam" when none does; false without a message on cancel.
bool VraagToernooinaamOp(EventGegevens& e, Dialogen& dlg, const QString& Koptekst, QString& Tstr, int& t);

// Sends the SMW file of tournament t, or of every tournament when t is 0, to the server. The file
// sent is the one in SMWdir when that folder is set (copied there from BestandsDir first when the
// two differ), otherwise the one in BestandsDir. False when any file failed.
bool UploadSMWbestanden(EventGegevens& e, ServerVerbinding& server, int t);

void MenuImportSMWbestandClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);
void MenuImportSMWbestandenClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);
void MenuImportCSVbestandClick(EventGegevens& e, Dialogen& dlg);
void MenuImportCSVbestandenClick(EventGegevens& e, Dialogen& dlg);
void MenuImportTXTbestandClick(EventGegevens& e, Dialogen& dlg);
void MenuImportTXTbestandenClick(EventGegevens& e, Dialogen& dlg);
void MenuExportSMWbestandClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);
void MenuExportSMWbestandenClick(EventGegevens& e, Dialogen& dlg, ServerVerbinding& server);
