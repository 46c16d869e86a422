#include "weighbridge/forms/notes/vaga_e_odvage3.h"

#include <QDateTime>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif.h"
#include "ui/formparts.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtime.h"
#include "ui/twips.h"
#include "weighbridge/reckoning/vaga_dist.h"

using form_parts::Named;
using vaga_standard::Property;

namespace {

DbConnection* connection() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

const char* const kCaptions[] = {
    "Vlaga (%)", "Primjesa (%)",    "Cr.primjesa (%)", "Bj.primjesa (%)",  "Defekt (%)",
    "Lom (%)",   "Nagorjelost (%)", "Uljnost (%)",     "Hek.masa (kg/hl)", "Proteini (%)"};
const char* const kMissing[] = {"Vlaga mora biti unešena!",
                                "Primjesa mora biti unešena!",
                                "Crna primjesa mora biti unešena!",
                                "Bijela primjesa mora biti unešena!",
                                "Defekt mora biti unešen!",
                                "Lom mora biti unešen!",
                                "Nagorjelost mora biti unešena!",
                                "Uljnost mora biti unešena!",
                                "Hektolitarska masa mora biti unešena!",
                                "Proteini moraju biti unešeni!"};

void exclaim(const char* text, QWidget* field) {
  app().msg.MsgBox(QString::fromUtf8(text), SyLibClsMsg::Exclamation, app().appTitle);
  if (field->isEnabled()) field->setFocus();
}

}  // namespace

vaga_e_odvage3::vaga_e_odvage3(QWidget* parent)
    : WeighingDialog(QStringLiteral("vaga_e_odvage3"), QStringLiteral("DRUGO VAGANJE"), parent) {
  const auto number = [this](const char* name, const char* format) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QLatin1String(format));
    return n;
  };
  tdbn_vagadodv_odv1izn = number("tdbn_vagadodv_odv1izn", "########0");
  tdbn_vagadodv_odv1izn->setReadOnly(true);
  tdbd_vagadodv_odv1dat = Named<TdbDate>(this, "tdbd_vagadodv_odv1dat");
  tdbd_vagadodv_odv1dat->setReadOnly(true);
  tdbd_vagadodv_odv1vri = Named<TdbTime>(this, "tdbd_vagadodv_odv1vri");
  tdbd_vagadodv_odv1vri->setDisplayFormat(QStringLiteral("hh:nn:ss"));
  tdbd_vagadodv_odv1vri->setReadOnly(true);
  addRow(QStringLiteral("Prvo vaganje (kg)"),
         {tdbn_vagadodv_odv1izn, tdbd_vagadodv_odv1dat, tdbd_vagadodv_odv1vri});
  tdbt_vagadodv_mjeist = Named<TdbText>(this, "tdbt_vagadodv_mjeist");
  tdbt_vagadodv_nmjeist = Named<TdbText>(this, "tdbt_vagadodv_nmjeist");
  tdbt_vagadodv_nmjeist->setReadOnly(true);
  addRow(QStringLiteral("Mj.istovara"), {tdbt_vagadodv_mjeist, tdbt_vagadodv_nmjeist});
  for (int p = 0; p < vaga_standard::kProperties; ++p) {
    const QByteArray name =
        ("tdbn_vagadodv_ana" + vaga_standard::PropertySuffix(Property(p)).toLower()).toLatin1();
    tdbn_analysis[size_t(p)] = number(name.constData(), "##.##");
    addRow(QString::fromUtf8(kCaptions[p]), {tdbn_analysis[size_t(p)]});
  }
  tdbn_vagadodv_odv2izn = number("tdbn_vagadodv_odv2izn", "########0");
  addRow(QStringLiteral("Izvagana masa je (kg)"), {tdbn_vagadodv_odv2izn});
  // The Enter order: weight, unloading place, the analysis values, OK.
  CtrlArray.Add(tdbn_vagadodv_odv2izn);
  CtrlArray.Add(tdbt_vagadodv_mjeist);
  for (TdbNumber* n : tdbn_analysis) CtrlArray.Add(n);
  connect(tdbt_vagadodv_mjeist, &QLineEdit::textChanged, this, [this](const QString& code) {
    tdbt_vagadodv_nmjeist->setValue(QVariant());
    if (DbConnection* conn = connection())
      tdbt_vagadodv_nmjeist->setValue(vaga_odv::PlaceName(*conn, code));
  });
  finishLayout();
  sy_cont::FormStyle(this);
}

bool vaga_e_odvage3::Isprava_DrugoVaganje(Recordset& notes, qint64 autoId, vaga_e_odvage0* list) {
  if (!load(notes, autoId, list, tdbn_vagadodv_odv2izn)) return false;
  tdbn_vagadodv_odv1izn->setValue(noteValue("ODV1IZN").toDouble());
  showStamp(tdbd_vagadodv_odv1dat, tdbd_vagadodv_odv1vri, noteValue("ODV1DAT"),
            noteValue("ODV1VRI"));
  tdbt_vagadodv_mjeist->setValue(noteValue("MJEIST").toString().trimmed());
  setUpAnalysis();
  setWindowTitle(QStringLiteral("Drugo vaganje"));
  present();
  return true;
}

void vaga_e_odvage3::setUpAnalysis() {
  std::array<bool, vaga_standard::kProperties> open;
  open.fill(true);
  if (DbConnection* conn = connection())
    open =
        vaga_odv::OpenProperties(*conn, noteValue("JED").toString(), noteValue("ART").toString());
  for (int p = 0; p < vaga_standard::kProperties; ++p) {
    TdbNumber* box = tdbn_analysis[size_t(p)];
    box->setEnabled(open[size_t(p)]);
    box->setBackgroundRole(open[size_t(p)] ? QPalette::Base : QPalette::Button);
    box->setAutoFillBackground(!open[size_t(p)]);
    // A value the standard does not ask for keeps what the note holds.
    box->setValue(note_.Fields(vaga_odv::AnalysisColumn(Property(p))).Value());
  }
}

void vaga_e_odvage3::Confirm() {
  if (!notes_ || !key_ || !weightAccepted()) return;
  if (tdbt_vagadodv_mjeist->text().trimmed().isEmpty())
    return exclaim("Mjesto istovara mora biti unešeno!", tdbt_vagadodv_mjeist);
  vaga_odv::Record analysis;
  for (int p = 0; p < vaga_standard::kProperties; ++p) {
    TdbNumber* box = tdbn_analysis[size_t(p)];
    if (box->isEnabled() && box->toDouble() == 0) return exclaim(kMissing[p], box);
    analysis.insert(vaga_odv::AnalysisColumn(Property(p)), box->value());
  }
  if (!saved(vaga_odv::SecondWeighing(
          *notes_, *key_, {tdbn_vagadodv_odv2izn->toDouble(), QDateTime::currentDateTime()},
          tdbt_vagadodv_mjeist->text(), analysis)))
    return;
  accept();
}

void vaga_e_odvage3::LookUp(QWidget* ctrl) {
  SyLibClsDataBase* db = app().dbCompany;
  if (ctrl != tdbt_vagadodv_mjeist || !db || !ctrl->isEnabled()) return;
  Recordset places;
  if (!places.Open(vaga_dist::ListSql(), *db)) {
    app().err.Log(places.LastErrorNumber(), places.LastError(), module_, QStringLiteral("LookUp"),
                  module_);
    return;
  }
  const QPoint below = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(QStringLiteral("VAGADIST"), &places, this,
                      {{ctrl->objectName(), QStringLiteral("VAGADIST_SIF")}}, false,
                      float(sy_twips::FromPixels(this, below.x())),
                      float(sy_twips::FromPixels(this, below.y())), QString());
}

void vaga_e_odvage3::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbt_vagadodv_mjeist && KeyCode == sy_keys::Return && Shift == 0 &&
      tdbt_vagadodv_mjeist->text().trimmed().isEmpty()) {
    KeyCode = 0;
    LookUp(ctrl);
    return;
  }
  WeighingDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
