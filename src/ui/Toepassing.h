#pragma once

// Makes the running application speak as Tervalindo: its name (which untitled dialogs show) and Qt's
// own Dutch texts (file dialogs, standard buttons, context menus), whatever the user's locale, since
// the whole program speaks Dutch. True when Qt's Dutch translation was found and installed.
bool ToepassingInrichten();
