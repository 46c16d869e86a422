#include "weighbridge/forms/drying/vaga_e_obrsusenja0.h"

#include "ui/sygrid.h"
#include "ui/tdbtext.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja1.h"
#include "weighbridge/forms/listopen.h"
#include "weighbridge/forms/listparts.h"
#include "weighbridge/reckoning/drying.h"

namespace {

const QString kModule = QStringLiteral("vaga_e_obrsusenja0");

QVector<SyGridColumn> columns() {
  return list_parts::Columns({
      {"JED.", "VAGAZOBS_JED", 600, ""},
      {"ISP.", "VAGAZOBS_ISP", 500, ""},
      {"BROJ", "VAGAZOBS_RBR", 800, ""},
      {"DATUM", "VAGAZOBS_DAT", 1100, "dd.mm.yyyy"},
      {"TIP OBR.", "VAGAZOBS_TIP", 700, ""},
      {"SKL. IZ.", "VAGAZOBS_IJED", 700, ""},
      {"ROBA", "VAGAZOBS_NIART", 2000, ""},
      {"SKL. UL.", "VAGAZOBS_UJED", 700, ""},
      {"ROBA", "VAGAZOBS_NUART", 2000, ""},
      {"STATUS", "VAGAZOBS_STA", 800, ""},
      {"KORISNIK", "VAGAZOBS_USR", 1000, ""},
      {"NAPOMENA", "VAGAZOBS_NAP", 2000, ""},
  });
}

// No print of a drying settlement exists (the purchase block would print another document of
// the same number).
const SettlementList::Setup kSetup = {kModule,
                                      QStringLiteral("EVIDENCIJA OBRAČUNA SUŠENJA..."),
                                      QStringLiteral("VAGAZOBS"),
                                      vaga_obs::AuditModule,
                                      vaga_obs::Right,
                                      QStringLiteral("&Ispis obračuna [F5]"),
                                      QString(),
                                      columns,
                                      vaga_obs::HeaderTable,
                                      vaga_obs::ListSql,
                                      vaga_obs::TmpRs991,
                                      vaga_obs::Obrisi,
                                      vaga_obs::Zakljucaj};

}  // namespace

vaga_e_obrsusenja0::vaga_e_obrsusenja0(QWidget* parent) : SettlementList(parent, kSetup) {
  build({});
}

vaga_e_obrsusenja0::~vaga_e_obrsusenja0() = default;

void vaga_e_obrsusenja0::Form_Init() {
  list_open::Open<vaga_e_obrsusenja0>(kModule, vaga_obs::Right, vaga_obs::Tables,
                                      [](vaga_e_obrsusenja0* form) { form->start(); });
}

QString vaga_e_obrsusenja0::kind() const {
  return QLatin1String(vaga_obs::Kind);
}

QString vaga_e_obrsusenja0::newGoods() {
  const QString filter = tdbt_filter_art->text().trimmed();
  if (!filter.isEmpty()) return filter;
  if (!list_.IsOpen() || list_.Eof() || list_.Bof()) return QString();
  return list_.Fields(QStringLiteral("VAGAZOBS_IART")).Value().toString().trimmed();
}

void vaga_e_obrsusenja0::openEditor(int mode) {
  openIn<vaga_e_obrsusenja1>(mode, newGoods());
}
