#include "Toepassing.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool ToepassingInrichten() {
    // The application name, not an explicit display name: Qt would append an explicit display name
    // to every window title ("Tervalindo - LITE — Tervalindo"); untitled dialogs fall back to this name.
    QCoreApplication::setApplicationName(QStringLiteral("Tervalindo"));

    // Installed once per run; a second call finds it in place.
    static QTranslator* qtVertaling = nullptr;
    if (qtVertaling) return true;
    auto* vertaling = new QTranslator(QCoreApplication::instance());
    if (!vertaling->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete vertaling;
        return false;
    }
    QCoreApplication::installTranslator(vertaling);
    qtVertaling = vertaling;
    return true;
}
