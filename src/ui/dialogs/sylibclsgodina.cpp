#include "ui/dialogs/sylibclsgodina.h"

#include "ui/dialogs/sylibfrmpromjenagodine.h"

SyLibClsGodina::SyLibClsGodina() {
  const int year = QDate::currentDate().year();
  Godina = qint16(year);
  RazdobljeOd = QDate(year, 1, 1);
  RazdobljeDo = QDate(year, 12, 31);
}

void SyLibClsGodina::PromjenaGodine() {
  const QVariantList r = SyLibFrmPromjenaGodine::dwPromjenaGodine(Godina, RazdobljeOd, RazdobljeDo);
  Godina = qint16(r.value(0).toInt());
  RazdobljeOd = r.value(1).toDate();
  RazdobljeDo = r.value(2).toDate();
}
