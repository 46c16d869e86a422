#pragma once
#include <QDate>
#include <QDialog>
#include <QVariantList>

class QPushButton;
class TdbDate;
class TdbNumber;

// "Promjena poslovne godine": edits a year and its period and hands them back unchecked.
class SyLibFrmPromjenaGodine : public QDialog {
  Q_OBJECT
 public:
  explicit SyLibFrmPromjenaGodine(QWidget* parent = nullptr);

  // Shows the form modally with the three values; answers them as they were left: after
  // "&U redu" as typed, after "&Odustani" with the year 0 and the dates as passed in.
  static QVariantList dwPromjenaGodine(qint16 godina, const QDate& od, const QDate& do_);

  void cmdUredu_Click();
  void cmdOdustani_Click();

 protected:
  void reject() override { cmdOdustani_Click(); }

 private:
  TdbNumber* tdbn_godina;
  TdbDate* tdbd_razdobljeod;
  TdbDate* tdbd_razdobljedo;
  QPushButton* cmdUredu;
  QPushButton* cmdOdustani;
  QPushButton* cmdPomoc;
  QVariantList values_;  // year, start, end
};
