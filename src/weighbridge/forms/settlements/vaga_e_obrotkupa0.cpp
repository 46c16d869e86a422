#include "weighbridge/forms/settlements/vaga_e_obrotkupa0.h"

#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "weighbridge/forms/listopen.h"
#include "weighbridge/forms/listparts.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa1.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/settlementsave.h"

using form_parts::Named;
using list_parts::Button;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrotkupa0");
const QString kBlock = QStringLiteral("vaga_i_obrotkupa_obrblok");
const QString kPurchaseBlock = QStringLiteral("vaga_i_obrotkupa_otkblok");
const QString kProcurement = QStringLiteral("vaga_k_obrotkupa_kal");
const QString kReportGoods = QStringLiteral("vaga_i_obrotkupa_ppa");

QVector<SyGridColumn> columns() {
  return list_parts::Columns({
      {"JED.", "VAGAZOBR_JED", 600, ""},
      {"ISP.", "VAGAZOBR_ISP", 500, ""},
      {"BROJ", "VAGAZOBR_RBR", 800, ""},
      {"DATUM", "VAGAZOBR_DAT", 1100, "dd.mm.yyyy"},
      {"TIP OBR.", "VAGAZOBR_TIP", 700, ""},
      {"ROBA", "VAGAZOBR_NART", 2000, ""},
      {"VLASNIK", "VAGAZOBR_PARNVLA", 2000, ""},
      {"ISPORUČITELJ", "VAGAZOBR_PARNISP", 2000, ""},
      {"PRIMATELJ", "VAGAZOBR_PARNPRI", 2000, ""},
      {"NATURALNO", "VAGAZOBR_UKNAT", 1100, "########0"},
      {"KALO", "VAGAZOBR_UKKAL", 900, "########0"},
      {"OBR.KOL.", "VAGAZOBR_UKOBK", 1100, "########0"},
      {"RAS.KOL.", "VAGAZOBR_RASUKKOL", 1100, "########0"},
      {"RAS.CIJ.", "VAGAZOBR_RASUKCIJ", 1100, "###,###,##0.000"},
      {"TRO.PRI.", "VAGAZOBR_OOTPRIIZN", 1100, "###,###,##0.00"},
      {"TRO.SUŠ.", "VAGAZOBR_OOTSUSIZN", 1100, "###,###,##0.00"},
      {"STATUS", "VAGAZOBR_STA", 800, ""},
      {"KORISNIK", "VAGAZOBR_USR", 1000, ""},
      {"NAPOMENA", "VAGAZOBR_NAP", 2000, ""},
  });
}

const SettlementList::Setup kSetup = {kModule,
                                      QStringLiteral("EVIDENCIJA OBRAČUNA..."),
                                      QStringLiteral("VAGAZOBR"),
                                      vaga_obr::AuditModule,
                                      vaga_obr::Right,
                                      QStringLiteral("&Ispis obračuna otkupa [F5]"),
                                      kBlock,
                                      columns,
                                      vaga_obr::HeaderTable,
                                      vaga_obr::ListSql,
                                      vaga_obr::TmpRs991,
                                      vaga_obr::Obrisi,
                                      vaga_obr::Zakljucaj};

}  // namespace

vaga_e_obrotkupa0::vaga_e_obrotkupa0(QWidget* parent) : SettlementList(parent, kSetup) {
  const FormRegistry& forms = FormRegistry::Current();
  Extras extras;
  extras.aboveGrid = [this](QVBoxLayout* box) {
    TabOne1 = Named<QTabBar>(this, "TabOne1");
    TabOne1->addTab(QStringLiteral("&ULAZ"));
    TabOne1->addTab(QStringLiteral("&IZLAZ"));
    box->addWidget(TabOne1);
    connect(TabOne1, &QTabBar::currentChanged, this, &vaga_e_obrotkupa0::Reload);
  };
  extras.buttons = [this, &forms](QVBoxLayout* buttons) {
    const list_parts::Command command = [this](const QString& key) { PopUpMenu1_ItemClick(key); };
    cmdb_isprava_print_otkblok =
        Button(this, buttons, "cmdb_isprava_print_otkblok", QStringLiteral("&Ispis otkupnog bloka"),
               command, "print_otkblok");
    cmdb_isprava_create_kal =
        Button(this, buttons, "cmdb_isprava_create_kal",
               QStringLiteral("&Kreiranje zaduženja iz obračuna otkupa"), command, "create_kal");
    cmdb_isprava_print_otkblok->setEnabled(forms.Has(kPurchaseBlock));
    cmdb_isprava_create_kal->setEnabled(forms.Has(kProcurement));
  };
  extras.menu = {
      {"print_otkblok", "&Ispiši otkupni blok za označeni obračun", forms.Has(kPurchaseBlock)},
      {},
      {"create_kal", "&Kreiranje zaduženja iz obračuna otkupa", forms.Has(kProcurement)},
      {}};
  build(extras);
}

vaga_e_obrotkupa0::~vaga_e_obrotkupa0() = default;

void vaga_e_obrotkupa0::Form_Init() {
  list_open::Open<vaga_e_obrotkupa0>(kModule, vaga_obr::Right, vaga_obr::Tables,
                                     [](vaga_e_obrotkupa0* form) { form->start(); });
}

QString vaga_e_obrotkupa0::kind() const {
  return QString::number(TabOne1->currentIndex() + 1);
}

void vaga_e_obrotkupa0::openEditor(int mode) {
  openIn<vaga_e_obrotkupa1>(mode, kind());
}

bool vaga_e_obrotkupa0::command(const QString& key) {
  const auto current = [this] {
    return QVariantList{list_.Fields(QStringLiteral("VAGAZOBR_JED")).Value().toString().trimmed(),
                        list_.Fields(QStringLiteral("VAGAZOBR_ISP")).Value().toString().trimmed(),
                        list_.Fields(QStringLiteral("VAGAZOBR_RBR")).Value().toInt()};
  };
  const bool rows = list_.IsOpen() && !list_.Eof() && !list_.Bof();
  if (key == QLatin1String("print_obracun") || key == QLatin1String("print_otkblok")) {
    if (!rows) return true;
    QVariantList args = current();
    args << args.last();
    runForm(key == QLatin1String("print_obracun") ? kBlock : kPurchaseBlock, args);
  } else if (key == QLatin1String("create_kal")) {
    // The document it writes is a change made from this list.
    if (!rows || !sy_util::CheckPravoUpis(QStringLiteral("920833"), {})) return true;
    runForm(
        kProcurement,
        current() << list_.Fields(QStringLiteral("VAGAZOBR_PARVLA")).Value().toString().trimmed());
  } else if (key == QLatin1String("print_report_art")) {
    runForm(kReportGoods, {});
  } else {
    return false;
  }
  return true;
}
