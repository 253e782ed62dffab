#pragma once

#include <QString>

// The one place for turning numbers into text and back. Numbers live as text in the tables;
// decimal text follows the default QLocale (a decimal comma on the Dutch systems we serve).

// Whole number: leading blanks and a sign are allowed, nothing may follow the digits.
bool IsHeelGetal(const QString& tekst, int* waarde = nullptr);
int LeesHeelGetal(const QString& tekst, int standaard);

// Decimal number in the locale's notation; blanks around it are allowed, group separators not.
bool LeesDecimaal(const QString& tekst, double* waarde);

// 3 -> "3", 1.5 -> "1,5": the shortest text that reads back as the same value.
QString KortsteDecimaal(double waarde);
// 4.5 -> "4,5", 5 -> "5,0".
QString EenDecimaal(double waarde);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int AfrondenHalfEven(double waarde);

// Point settings are held doubled so that half points are whole numbers (6 means 3 points).
QString PuntenTekst(int verdubbeld);
bool LeesVerdubbeldePunten(const QString& tekst, int* verdubbeld);

// A size given at 100 % scaled to the screen: grootte * schaalX4 / 4, halves to even.
int Geschaald(int grootte, int schaalX4);

// S cut to, or padded with blanks to, exactly L characters.
QString VulAanStr(const QString& S, int L);
