#pragma once

// Column numbers of the score table for N rounds (3N + 13 columns) and of the participant list.
namespace Kol {
constexpr int ID = 0;
constexpr int Deelnemer = 1;
constexpr int MV = 2;
constexpr int TRN = 3;
constexpr int LOT = 4;
constexpr int Resultaat(int k) { return k + 4; }         // R1..RN results
constexpr int Score(int N) { return N + 5; }
constexpr int Schoolnaam(int N) { return N + 6; }
constexpr int Snr(int N) { return N + 7; }
constexpr int Cat(int N) { return N + 8; }
constexpr int Punten(int N, int k) { return N + 8 + k; } // R1..RN points
constexpr int PuntenTotaal(int N) { return 2 * N + 9; }
constexpr int Tegenstander(int N, int k) { return 2 * N + 9 + k; }
constexpr int WP(int N) { return 3 * N + 10; }
constexpr int SB(int N) { return 3 * N + 11; }
constexpr int PS(int N) { return 3 * N + 12; }
constexpr int Aantal(int N) { return 3 * N + 13; }
} // namespace Kol

// Columns of the participant list.
namespace DlKol {
constexpr int ID = 0;
constexpr int Deelnemer = 1;
constexpr int MV = 2;
constexpr int GRP = 3;
constexpr int TRN = 4;
constexpr int LOT = 5;
constexpr int Schoolnaam = 6;
constexpr int Snr = 7;
constexpr int Cat = 8;
constexpr int Aantal = 9;
} // namespace DlKol

// Columns of the school standings table.
namespace StKol {
constexpr int Cat = 0;
constexpr int School = 1;
constexpr int Snr = 2;
constexpr int Punten = 3;
constexpr int Bruto = 4;
constexpr int Spelers = 5;
constexpr int PuntenPerSpeler(int k) { return 5 + k; } // #1..#25
constexpr int AantalPuntenPerSpeler = 25;
constexpr int Aantal = 31;
} // namespace StKol

// Columns of the individual standings table for R rounds (3R + 10 columns).
namespace IndKol {
constexpr int Lot = 0;
constexpr int Naam = 1;
constexpr int MV = 2;
constexpr int School = 3;
constexpr int Resultaat(int k) { return 2 * k + 2; }
constexpr int Tegenstander(int k) { return 2 * k + 3; }
constexpr int Score(int R) { return 2 * R + 4; }
constexpr int PvoorWP(int R) { return 2 * R + 5; }
constexpr int WP(int R) { return 2 * R + 6; }
constexpr int SB(int R) { return 2 * R + 7; }
constexpr int PS(int R) { return 2 * R + 8; }
constexpr int Punten(int R, int k) { return 2 * R + 8 + k; } // points of round k
constexpr int PuntenTotaal(int R) { return 3 * R + 9; }
constexpr int Aantal(int R) { return 3 * R + 10; }
} // namespace IndKol
