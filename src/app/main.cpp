#include "EventGegevens.h"
#include "HoofdVenster.h"
#include "Opstart.h"
#include "QtDialogen.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::system());

    EventGegevens e;
    EventAanmaken(e);
    QtDialogen dialogen;
    HoofdVenster venster(e, dialogen);
    venster.move(0, 0);
    venster.show();
    return app.exec();
}
