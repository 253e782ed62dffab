#pragma once

#include <QDialog>

class DeelnemerMutatie;
class Dialogen;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

// The participant mutation dialog (Form1, "Tervalindo - Deelnemer muteren"): shows a
// DeelnemerMutatie and forwards the organiser's choices to it. Created once and reused.
class MutatieDialoog : public QDialog {
    Q_OBJECT
public:
    MutatieDialoog(Dialogen& dlg, QWidget* ouder = nullptr);

    // FormActivate, then modal until "OK", "Annuleren", Escape or the close box.
    void tonen(DeelnemerMutatie& m);

    QLabel* lDeelnemerData() const { return lData_; }
    QButtonGroup* rgMutatie() const { return rgMutatie_; }
    QComboBox* cbMutatieSchool() const { return cbSchool_; }
    QComboBox* cbMutatieToernooi() const { return cbToernooi_; }
    QComboBox* cbMutatieLotnr() const { return cbLotnr_; }
    QPushButton* bMutatieOK() const { return bOK_; }
    QPushButton* bMutatieAnnuleren() const { return bAnnuleren_; }

private:
    void verversen();

    Dialogen& dlg_;
    DeelnemerMutatie* m_ = nullptr;
    QLabel* lData_;
    QButtonGroup* rgMutatie_;
    QComboBox* cbSchool_;
    QComboBox* cbToernooi_;
    QComboBox* cbLotnr_;
    QPushButton* bOK_;
    QPushButton* bAnnuleren_;
};
