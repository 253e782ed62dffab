#pragma once

#include "Afleidingen.h"
#include "EventGegevens.h"
#include "Instellingen.h"
#include "Kolommen.h"
#include "Opstart.h"
#include "ScholenUitDatabase.h"
#include "StandenLayout.h"
#include "TestHulp.h"

// The Event of the website tests; header only, as it needs the participants library, which the
// support library does not link.

// Two tournaments of two rounds, two schools, names with ë and markup; the categories of the
// preset for n categories (abbreviations G, M, K with three).
inline void MaakWebsiteEvent(EventGegevens& e, int categorieen) {
    EventAanmaken(e);
    e.Event.Naam = QStringLiteral("Schoolschaak <b>Utrecht</b> & Zeist ë");
    e.weergave.cbInstellingenCategorie.ItemIndex = categorieen - 1;
    cbInstellingenCategorieChange(e);
    e.Ncategorieen = categorieen;
    for (int c = 1; c <= categorieen; ++c) {
        e.Categorieen[c].Afk = e.sgInstellingenCategorieen.Cells(0, c);
        e.Categorieen[c].Naam = e.sgInstellingenCategorieen.Cells(1, c);
        e.Categorieen[c].Nbeste = 4;
    }
    const QString g = categorieen == 1 ? QString() : QStringLiteral("G");
    const QString k = categorieen == 1 ? QString() : QStringLiteral("K");
    e.Nronden = 2;
    VulScoretabel(e,
                  {
                      {"101", "Noë de Vries", "M", "1", "1", {"1", "½"}, "De Regenboog", "1", g, "9"},
                      {"102", "<b>Jan</b> & Piet", "M", "1", "2", {"0", "½"}, "Sint-Jozef & Co", "2", k, "3"},
                      {},
                      {"201", "Anna Bakker", "V", "2", "1", {"1", "1"}, "De Regenboog", "1", g, "12"},
                      {"202", "Eva Smit", "V", "2", "2", {"0", "0"}, "Sint-Jozef & Co", "2", k, "0"},
                  });
    TekstTabel& db = e.sgDatabase;
    for (int r : {1, 2, 4, 5}) {
        db.setCells(Kol::WP(2), r, QStringLiteral("1"));
        db.setCells(Kol::SB(2), r, QStringLiteral("0,5"));
    }
    e.Ntoernooien = 2;
    e.Toernooien[1].Afk = QStringLiteral("3A");
    e.Toernooien[2].Afk = QStringLiteral("GR3");
    BepaalToernooienUitDatabase(e);
    BepaalScoresUitDatabase(e);
    BepaalRondenCompleet(e);
    BepaalScholenUitDatabase(e);
    StandenLayoutMaken(e, e.weergave.bStandenUitgebreid);
}
