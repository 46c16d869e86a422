#include "weighbridge/forms/notes/vaga_e_odvage1.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtime.h"
#include "weighbridge/reckoning/vaga_dart.h"
#include "weighbridge/reckoning/vaga_dist.h"

using form_parts::Named;
using vaga_odv::Mode;
using vaga_standard::Property;

namespace {

const QString kModule = QStringLiteral("vaga_e_odvage1");

const char* const kAnalysisCaptions[] = {
    "Vlaga (%):", "Primjesa (%):",    "Cr.primjesa (%):", "Bj.primjesa (%):",  "Defekt (%):",
    "Lom (%):",   "Nagorjelost (%):", "Uljnost (%):",     "Hek.masa (kg/hl):", "Proteini (%):"};

DbConnection* connection() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

void setReadOnlyLook(QLineEdit* box, bool readOnly) {
  box->setReadOnly(readOnly);
  box->setBackgroundRole(readOnly ? QPalette::Button : QPalette::Base);
  box->setAutoFillBackground(readOnly);
}

}  // namespace

vaga_e_odvage1::vaga_e_odvage1(QWidget* parent)
    : CodeEditForm(parent, kModule, QStringLiteral("VAGADODV"), vaga_odv::Right) {
  setObjectName(kModule);
  layOut();
  if (DbConnection* conn = connection()) {
    addLookup(tdbt_vagadodv_art, "VAGADART", vaga_dart::ListSql(*conn), "VAGADART_SIF");
    const QString partners = QStringLiteral(
        "SELECT * FROM PART WHERE PART_AKT IS NULL OR PART_AKT <> 1 ORDER BY PART_SIF");
    for (TdbText* p :
         {tdbt_vagadodv_parvla, tdbt_vagadodv_parisp, tdbt_vagadodv_parpri, tdbt_vagadodv_partra})
      addLookup(p, "PART", partners, "PART_SIF");
    addLookup(tdbt_vagadodv_mjeist, "VAGADIST", vaga_dist::ListSql(), "VAGADIST_SIF");
  }
  connect(tdbt_vagadodv_art, &QLineEdit::textChanged, this, &vaga_e_odvage1::goodsChanged);
  connect(tdbt_vagadodv_parvla, &QLineEdit::textChanged, this, &vaga_e_odvage1::ownerChanged);
  const std::pair<TdbText*, TdbText*> names[] = {{tdbt_vagadodv_parisp, tdbt_vagadodv_parnisp},
                                                 {tdbt_vagadodv_parpri, tdbt_vagadodv_parnpri},
                                                 {tdbt_vagadodv_partra, tdbt_vagadodv_parntra}};
  for (const auto& [code, name] : names)
    connect(code, &QLineEdit::textChanged, name, [name = name](const QString& c) {
      if (DbConnection* conn = connection()) name->setValue(vaga_odv::PartnerName(*conn, c));
    });
  connect(tdbt_vagadodv_mjeist, &QLineEdit::textChanged, this, [this](const QString& c) {
    if (DbConnection* conn = connection())
      tdbt_vagadodv_nmjeist->setValue(vaga_odv::PlaceName(*conn, c));
  });
  for (TdbNumber* w : {tdbn_vagadodv_odv1izn, tdbn_vagadodv_odv2izn})
    connect(w, &QLineEdit::editingFinished, this, &vaga_e_odvage1::recomputeNet);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 9200, 1);
  sy_util::FormCenterTop(this);
}

void vaga_e_odvage1::layOut() {
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("Odvaga")));
  auto* grid = new QGridLayout;
  box->addLayout(grid);
  int row = 0;
  const auto text = [this](const char* name) { return Named<TdbText>(this, name); };
  const auto number = [this](const char* name, const char* format) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QLatin1String(format));
    return n;
  };
  const auto line = [&](const QString& caption, std::initializer_list<QWidget*> widgets) {
    auto* label = new QLabel(caption, this);
    grid->addWidget(label, row, 0);
    int col = 1;
    for (QWidget* w : widgets) grid->addWidget(w, row, col++);
    ++row;
    return label;
  };
  tdbt_vagadodv_jed = text("tdbt_vagadodv_jed");
  tdbt_vagadodv_isp = text("tdbt_vagadodv_isp");
  tdbn_vagadodv_rbr = number("tdbn_vagadodv_rbr", "#####0");
  tdbd_vagadodv_dat = Named<TdbDate>(this, "tdbd_vagadodv_dat");
  tdbd_vagadodv_vri = Named<TdbTime>(this, "tdbd_vagadodv_vri");
  tdbt_vagadodv_art = text("tdbt_vagadodv_art");
  tdbt_vagadodv_nart = text("tdbt_vagadodv_nart");
  chkb_vagadart_zito = Named<QCheckBox>(this, "chkb_vagadart_zito");
  chkb_vagadart_zito->setText(QStringLiteral("&Žitarica:"));
  chkb_vagadart_zito->setEnabled(false);
  tdbn_vagadodv_rod = number("tdbn_vagadodv_rod", "#####0");
  tdbt_vagadodv_parvla = text("tdbt_vagadodv_parvla");
  tdbt_vagadodv_parnvla = text("tdbt_vagadodv_parnvla");
  tdbt_vagadodv_parisp = text("tdbt_vagadodv_parisp");
  tdbt_vagadodv_parnisp = text("tdbt_vagadodv_parnisp");
  tdbt_vagadodv_parpri = text("tdbt_vagadodv_parpri");
  tdbt_vagadodv_parnpri = text("tdbt_vagadodv_parnpri");
  tdbt_vagadodv_partra = text("tdbt_vagadodv_partra");
  tdbt_vagadodv_parntra = text("tdbt_vagadodv_parntra");
  tdbt_vagadodv_reg1tra = text("tdbt_vagadodv_reg1tra");
  tdbt_vagadodv_reg2tra = text("tdbt_vagadodv_reg2tra");
  tdbt_vagadodv_voztra = text("tdbt_vagadodv_voztra");
  tdbt_vagadodv_mjeist = text("tdbt_vagadodv_mjeist");
  tdbt_vagadodv_nmjeist = text("tdbt_vagadodv_nmjeist");
  tdbt_vagadodv_nap = text("tdbt_vagadodv_nap");
  tdbn_vagadodv_odv1izn = number("tdbn_vagadodv_odv1izn", "########0");
  tdbd_vagadodv_odv1dat = Named<TdbDate>(this, "tdbd_vagadodv_odv1dat");
  tdbd_vagadodv_odv1vri = Named<TdbTime>(this, "tdbd_vagadodv_odv1vri");
  tdbn_vagadodv_odv2izn = number("tdbn_vagadodv_odv2izn", "########0");
  tdbd_vagadodv_odv2dat = Named<TdbDate>(this, "tdbd_vagadodv_odv2dat");
  tdbd_vagadodv_odv2vri = Named<TdbTime>(this, "tdbd_vagadodv_odv2vri");
  tdbn_vagadodv_odvneto = number("tdbn_vagadodv_odvneto", "########0");
  for (TdbText* shown :
       {tdbt_vagadodv_jed, tdbt_vagadodv_isp, tdbt_vagadodv_nart, tdbt_vagadodv_parnvla,
        tdbt_vagadodv_parnisp, tdbt_vagadodv_parnpri, tdbt_vagadodv_parntra, tdbt_vagadodv_nmjeist})
    shown->setReadOnly(true);
  setReadOnlyLook(tdbn_vagadodv_odvneto, true);

  line(QStringLiteral("Šifra jedinice*:"), {tdbt_vagadodv_jed});
  line(QStringLiteral("Šifra vage*:"), {tdbt_vagadodv_isp});
  line(QStringLiteral("Broj odvage*:"), {tdbn_vagadodv_rbr});
  line(QStringLiteral("Datum i vrijeme odvage*:"), {tdbd_vagadodv_dat, tdbd_vagadodv_vri});
  line(QStringLiteral("Roba:"), {tdbt_vagadodv_art, tdbt_vagadodv_nart, chkb_vagadart_zito});
  lbl_rod = line(QStringLiteral("Rod:"), {tdbn_vagadodv_rod});
  line(QStringLiteral("Vlasnik:"), {tdbt_vagadodv_parvla, tdbt_vagadodv_parnvla});
  line(QStringLiteral("Isporučitelj:"), {tdbt_vagadodv_parisp, tdbt_vagadodv_parnisp});
  line(QStringLiteral("Primatelj:"), {tdbt_vagadodv_parpri, tdbt_vagadodv_parnpri});
  line(QStringLiteral("Prijevoznik:"), {tdbt_vagadodv_partra, tdbt_vagadodv_parntra});
  line(QStringLiteral("Registarski broj vozila:"), {tdbt_vagadodv_reg1tra});
  line(QStringLiteral("Registarski broj prikolice:"), {tdbt_vagadodv_reg2tra});
  line(QStringLiteral("Vozač:"), {tdbt_vagadodv_voztra});
  line(QStringLiteral("Mjesto istovara:"), {tdbt_vagadodv_mjeist, tdbt_vagadodv_nmjeist});
  for (int p = 0; p < vaga_standard::kProperties; ++p) {
    const QByteArray name =
        ("tdbn_vagadodv_ana" + vaga_standard::PropertySuffix(Property(p)).toLower()).toLatin1();
    tdbn_analysis[size_t(p)] = number(name.constData(), "##.##");
    line(QString::fromUtf8(kAnalysisCaptions[p]), {tdbn_analysis[size_t(p)]});
  }
  line(QStringLiteral("Napomena:"), {tdbt_vagadodv_nap});
  line(QStringLiteral("Prvo vaganje (kg):"),
       {tdbn_vagadodv_odv1izn, tdbd_vagadodv_odv1dat, tdbd_vagadodv_odv1vri});
  line(QStringLiteral("Drugo vaganje (kg):"),
       {tdbn_vagadodv_odv2izn, tdbd_vagadodv_odv2dat, tdbd_vagadodv_odv2vri});
  line(QStringLiteral("Neto (kg):"), {tdbn_vagadodv_odvneto});

  // The Enter order; unit, scale, names and the net weight are not in it.
  const std::pair<QWidget*, const char*> bound[] = {
      {tdbt_vagadodv_jed, "VAGADODV_JED"},         {tdbt_vagadodv_isp, "VAGADODV_ISP"},
      {tdbn_vagadodv_rbr, "VAGADODV_RBR"},         {tdbd_vagadodv_dat, "VAGADODV_DAT"},
      {tdbd_vagadodv_vri, "VAGADODV_VRI"},         {tdbt_vagadodv_art, "VAGADODV_ART"},
      {tdbt_vagadodv_nart, "VAGADODV_NART"},       {tdbt_vagadodv_parvla, "VAGADODV_PARVLA"},
      {tdbt_vagadodv_parnvla, "VAGADODV_PARNVLA"}, {tdbt_vagadodv_parisp, "VAGADODV_PARISP"},
      {tdbt_vagadodv_parnisp, "VAGADODV_PARNISP"}, {tdbt_vagadodv_parpri, "VAGADODV_PARPRI"},
      {tdbt_vagadodv_parnpri, "VAGADODV_PARNPRI"}, {tdbt_vagadodv_partra, "VAGADODV_PARTRA"},
      {tdbt_vagadodv_parntra, "VAGADODV_PARNTRA"}, {tdbt_vagadodv_reg1tra, "VAGADODV_REG1TRA"},
      {tdbt_vagadodv_reg2tra, "VAGADODV_REG2TRA"}, {tdbt_vagadodv_voztra, "VAGADODV_VOZTRA"},
      {tdbt_vagadodv_mjeist, "VAGADODV_MJEIST"}};
  for (const auto& [w, field] : bound) {
    bind(w, field);
    if (qobject_cast<QLineEdit*>(w)->isReadOnly()) CtrlArray.Remove(w);
  }
  for (int p = 0; p < vaga_standard::kProperties; ++p)
    binder_->Bind(tdbn_analysis[size_t(p)], vaga_odv::AnalysisColumn(Property(p))),
        CtrlArray.Add(tdbn_analysis[size_t(p)]);
  bind(tdbt_vagadodv_nap, "VAGADODV_NAP");
  const std::pair<QWidget*, const char*> weighings[] = {
      {tdbn_vagadodv_odv1izn, "VAGADODV_ODV1IZN"}, {tdbd_vagadodv_odv1dat, "VAGADODV_ODV1DAT"},
      {tdbd_vagadodv_odv1vri, "VAGADODV_ODV1VRI"}, {tdbn_vagadodv_odv2izn, "VAGADODV_ODV2IZN"},
      {tdbd_vagadodv_odv2dat, "VAGADODV_ODV2DAT"}, {tdbd_vagadodv_odv2vri, "VAGADODV_ODV2VRI"},
      {tdbn_vagadodv_odvneto, "VAGADODV_ODVNETO"}};
  for (const auto& [w, field] : weighings) bind(w, field);
  CtrlArray.Remove(tdbn_vagadodv_odvneto);
  addButtons(box);
  cmdb_uredu->setText(QStringLiteral("&U redu"));
  cmdb_odustani->setText(QStringLiteral("&Odustani"));
}

bool vaga_e_odvage1::Isprava_Add(Recordset& list, const QString& scaleItem) {
  scaleItem_ = scaleItem;
  return open(list, Mode::Add, QStringLiteral("Dodavanje nove odvage..."));
}

bool vaga_e_odvage1::Isprava_Edit(Recordset& list) {
  return open(list, Mode::Edit, QStringLiteral("Ispravak odvage..."));
}

bool vaga_e_odvage1::Isprava_Shift_Edit(Recordset& list) {
  return open(list, Mode::Correction, QStringLiteral("Ispravak odvage..."));
}

void vaga_e_odvage1::Isprava_View(Recordset& list) {
  open(list, Mode::View, QStringLiteral("Uvid u odvagu..."));
}

bool vaga_e_odvage1::open(Recordset& list, Mode mode, const QString& caption) {
  mode_ = mode;
  notes_ = &list;
  setCodeBoxes(tdbn_vagadodv_rbr, tdbt_vagadodv_art);
  if (mode == Mode::Add) return run(list, true, caption);
  key_ = vaga_odv::KeyOf(list);
  if (!key_ || !list.ActiveConnection()) return false;
  QString error;
  if (!vaga_odv::ReadNote(*list.ActiveConnection(), key_->autoId, note_, &error)) {
    app().err.Log(note_.LastErrorNumber(), error, objectName(), QStringLiteral("Form_Load"),
                  objectName());
    return false;
  }
  settled_ =
      !note_.Fields(QStringLiteral("VAGADODV_OBRACUN")).Value().toString().trimmed().isEmpty();
  return run(note_, false, caption);
}

QString vaga_e_odvage1::unit() const {
  return tdbt_vagadodv_jed->text().trimmed();
}

void vaga_e_odvage1::loaded() {
  const bool adding = mode_ == Mode::Add;
  const bool correcting = mode_ == Mode::Correction;
  DbConnection* conn = connection();
  if (adding) {
    tdbt_vagadodv_jed->setValue(vaga_odv::UnitOfItem(scaleItem_));
    tdbt_vagadodv_isp->setValue(vaga_odv::ScaleOfItem(scaleItem_));
    const QDateTime now = QDateTime::currentDateTime();
    tdbd_vagadodv_dat->setValue(now.date());
    tdbd_vagadodv_vri->setValue(now.time());
    tdbn_vagadodv_rod->setValue(now.date().year());
    tdbn_vagadodv_odv1izn->setValue(0);
    tdbn_vagadodv_odv2izn->setValue(0);
    tdbn_vagadodv_odvneto->setValue(0);
    if (conn) {
      tdbt_vagadodv_parpri->setValue(vaga_odv::OwnPartner(*conn));
      tdbn_vagadodv_rbr->setValue(
          vaga_odv::ProposedNumber(*conn, unit(), tdbt_vagadodv_isp->text().trimmed()));
    }
  } else {
    const QString crop = list_->Fields(QStringLiteral("VAGADODV_ROD")).Value().toString().trimmed();
    tdbn_vagadodv_rod->setValue(crop.isEmpty() ? QVariant() : QVariant(crop.toInt()));
  }
  tdbn_vagadodv_rbr->setEnabled(adding);
  tdbt_vagadodv_nap->setVisible(!adding);
  tdbt_vagadodv_nap->setEnabled(!adding);
  for (QLineEdit* w : std::initializer_list<QLineEdit*>{
           tdbn_vagadodv_odv1izn, tdbd_vagadodv_odv1dat, tdbd_vagadodv_odv1vri,
           tdbn_vagadodv_odv2izn, tdbd_vagadodv_odv2dat, tdbd_vagadodv_odv2vri})
    setReadOnlyLook(w, !correcting || settled_);
  goodsChanged();
  // The names as stored stay; the lookups only fill what the codes name now.
  if (!adding) {
    const FormBinder::Values stored = FormBinder::Row(*list_, binder_->Keys());
    for (const char* name : {"VAGADODV_NART", "VAGADODV_PARNVLA", "VAGADODV_PARNISP",
                             "VAGADODV_PARNPRI", "VAGADODV_PARNTRA"})
      if (auto* box = qobject_cast<TdbText*>(control(QLatin1String(name))))
        box->setValue(stored.value(QLatin1String(name)));
  }
  recomputeNet();
  cmdb_uredu->setEnabled(mode_ != Mode::View);
}

void vaga_e_odvage1::goodsChanged() {
  DbConnection* conn = connection();
  if (!conn) return;
  const vaga_odv::Goods goods = vaga_odv::GoodsOf(*conn, tdbt_vagadodv_art->text());
  tdbt_vagadodv_nart->setValue(goods.name);
  chkb_vagadart_zito->setChecked(goods.grain);
  tdbn_vagadodv_rod->setVisible(goods.grain);
  lbl_rod->setVisible(goods.grain);
  const auto open = vaga_odv::OpenProperties(*conn, unit(), tdbt_vagadodv_art->text().trimmed());
  for (int p = 0; p < vaga_standard::kProperties; ++p) {
    TdbNumber* box = tdbn_analysis[size_t(p)];
    // A value the standard leaves out is not analysed (Null); a settled note keeps its own.
    const bool editable = open[size_t(p)] && !settled_ && mode_ != Mode::View;
    if (!open[size_t(p)] && !settled_ && mode_ != Mode::View) box->setValue(QVariant());
    box->setEnabled(editable);
    setReadOnlyLook(box, !editable);
  }
}

void vaga_e_odvage1::ownerChanged() {
  DbConnection* conn = connection();
  if (!conn) return;
  const QString name = vaga_odv::PartnerName(*conn, tdbt_vagadodv_parvla->text());
  tdbt_vagadodv_parnvla->setValue(name);
  if (!name.isEmpty() && mode_ == Mode::Add && tdbt_vagadodv_parisp->text().trimmed().isEmpty())
    tdbt_vagadodv_parisp->setValue(tdbt_vagadodv_parvla->text().trimmed());
}

void vaga_e_odvage1::recomputeNet() {
  const double first = tdbn_vagadodv_odv1izn->toDouble();
  const double second = tdbn_vagadodv_odv2izn->toDouble();
  if (mode_ == Mode::Correction && !settled_)
    tdbn_vagadodv_odvneto->setValue(vaga_odv::NetWeight(first, second));
  // Blue: the truck left heavier than it came.
  const QColor colour = first >= second ? QColor(Qt::black) : QColor(Qt::blue);
  for (QLineEdit* w : std::initializer_list<QLineEdit*>{
           tdbn_vagadodv_odv1izn, tdbd_vagadodv_odv1dat, tdbd_vagadodv_odv1vri,
           tdbn_vagadodv_odv2izn, tdbd_vagadodv_odv2dat, tdbd_vagadodv_odv2vri,
           tdbn_vagadodv_odvneto}) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
  }
}

void vaga_e_odvage1::firstActivation() {
  if (tdbt_vagadodv_art->isEnabled())
    tdbt_vagadodv_art->setFocus();
  else
    CodeEditForm::firstActivation();
}

void vaga_e_odvage1::Confirm() {
  if (mode_ == Mode::View) {
    reject();
    return;
  }
  Pohrani();
}

codelist::Result vaga_e_odvage1::save(const codelist::Record& row) {
  codelist::Record note = row;
  note.insert(QStringLiteral("VAGADODV_ROD"), tdbn_vagadodv_rod->value());
  const codelist::Result r = vaga_odv::SaveHeader(*notes_, note, mode_, key_, &number_);
  if (r.status == codelist::Result::Saved) tdbn_vagadodv_rbr->setValue(number_);
  return r;
}

void vaga_e_odvage1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift == 0 && KeyCode == sy_keys::Return) {
    auto* box = qobject_cast<TdbText*>(ctrl);
    const bool party = ctrl == tdbt_vagadodv_parisp || ctrl == tdbt_vagadodv_parpri ||
                       ctrl == tdbt_vagadodv_partra;
    if (box && party && box->text().trimmed() == QLatin1String("-"))
      box->setValue(tdbt_vagadodv_parvla->text().trimmed());
    else if (box && !box->isReadOnly() && box->text().trimmed().isEmpty() &&
             (party || ctrl == tdbt_vagadodv_parvla || ctrl == tdbt_vagadodv_art ||
              ctrl == tdbt_vagadodv_mjeist)) {
      LookUp(ctrl);
      KeyCode = 0;
      return;
    }
  }
  CodeEditForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
