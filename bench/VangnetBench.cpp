/*
 * Times the undo history on a given Event. Sixty commands each write one result cell, then sixty
 * undos follow, and both are averaged per command. The same commands then run against a history
 * with a recovery file, timed per command and until its thread has written everything.
 */
#include "VangnetBench.h"

#include "EventGegevens.h"
#include "Kolommen.h"
#include "Vangnet.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

bool MeetVangnet(QTextStream& uit, EventGegevens& e) {
    constexpr int stappen = 60;
    QElapsedTimer klok;
    {
        // Scoped so the first history is gone before the second one is built.
        Vangnet vangnet;
        klok.start();
        for (int i = 0; i < stappen; ++i)
            vangnet.VoerUit(e, QStringLiteral("stap"), Stapsoort::Gewoon, [&] {
                // Rows 1–50 in turn, each time with a different text, so every step changes the
                // Event.
                e.sgDatabase.setCells(Kol::Resultaat(1), 1 + i % 50, QStringLiteral("r%1").arg(i));
            });
        const double stap = klok.nsecsElapsed() / 1e6 / stappen;
        klok.restart();
        for (int i = 0; i < stappen; ++i)
            if (!vangnet.OngedaanMaken(e)) return false;
        const double terug = klok.nsecsElapsed() / 1e6 / stappen;
        uit << "ongedaan maken (" << e.sgDatabase.RowCount() << " rijen x " << e.sgDatabase.ColCount()
            << " kolommen): stap " << QString::number(stap, 'f', 2) << " ms, terug "
            << QString::number(terug, 'f', 2) << " ms\n";
    }
    QTemporaryDir map;
    Vangnet vangnet(map.filePath(QStringLiteral("herstel.csv")));
    klok.restart();
    for (int i = 0; i < stappen; ++i)
        vangnet.VoerUit(e, QStringLiteral("stap"), Stapsoort::Gewoon, [&] {
            e.sgDatabase.setCells(Kol::Resultaat(2), 1 + i % 50, QStringLiteral("r%1").arg(i));
        });
    const double opdracht = klok.nsecsElapsed() / 1e6 / stappen;
    vangnet.herstel()->Wacht();
    uit << "stap met herstelbestand: " << QString::number(opdracht, 'f', 2)
        << " ms per opdracht, alles op schijf na " << klok.elapsed() << " ms\n";
    return true;
}
