#pragma once
#include <QDate>
#include <QtGlobal>

// A business year and its period, chosen with the form SyLibFrmPromjenaGodine.
class SyLibClsGodina {
 public:
  SyLibClsGodina();

  qint16 Godina;
  QDate RazdobljeOd;
  QDate RazdobljeDo;

  // Lets the user edit the three values; a cancel leaves the year 0.
  void PromjenaGodine();
};
