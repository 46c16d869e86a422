#include "weighbridge/forms/drying/vaga_e_obrsusenja3.h"

#include "weighbridge/reckoning/drying.h"

vaga_e_obrsusenja3::vaga_e_obrsusenja3(QWidget* parent)
    : vaga_e_obrotkupa3(parent, QStringLiteral("vaga_e_obrsusenja3"), false) {}

std::unique_ptr<Recordset> vaga_e_obrsusenja3::vaga_e_obrsusenja3_Odvage(
    const QString& pvar_krit_jed, const QString& pvar_krit_art, const QString& pvar_krit_nart) {
  unit_ = pvar_krit_jed.trimmed();
  goods_ = pvar_krit_art.trimmed();
  showCriteria(0, goods_);
  showCriteria(1, pvar_krit_nart.trimmed());
  std::array<bool, vaga_standard::kProperties> all;
  all.fill(true);
  return pick(all);
}

bool vaga_e_obrsusenja3::read(DbConnection& c, vaga_obr::Status status, Recordset& out,
                              QString* error) {
  return vaga_obs::UcitajOdvage(c, unit_, goods_, vaga_obs::Status(int(status)), out, error);
}
