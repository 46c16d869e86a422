#include "weighbridge/forms/settlements/vaga_e_obrotkupa2.h"

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "core/format.h"
#include "ui/formbinder.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "weighbridge/forms/documenteditor.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa1.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reckoning/vaga_dcij.h"

using document_editor::Number;
using vaga_standard::kProperties;
using vaga_standard::Property;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrotkupa2");

QString analysisField(int p) {
  return QStringLiteral("VAGAPOBR_ODV") + vaga_standard::PropertySuffix(Property(p));
}

}  // namespace

vaga_e_obrotkupa2::vaga_e_obrotkupa2(QWidget* parent)
    : SettlementRowForm(parent, kModule, QStringLiteral("VAGAPOBR")) {
  const QColor yellow(255, 255, 0), blue(128, 128, 255);
  tdbn_vagapobr_poz = position_;
  tdbn_vagapobr_odvrbr = noteNumber_;
  tdbd_vagapobr_odvdat = noteDate_;
  tdbn_vagapobr_odvnat = Number(this, "tdbn_vagapobr_odvnat", "########0");
  row(QStringLiteral("Naturalno (kg):"), tdbn_vagapobr_odvnat, yellow);
  bind(tdbn_vagapobr_odvnat, "VAGAPOBR_ODVNAT");
  tdbn_vagapobr_odvkal = Number(this, "tdbn_vagapobr_odvkal", "########0");
  tdbn_vagapobr_odvobk = Number(this, "tdbn_vagapobr_odvobk", "########0");
  for (TdbNumber* n : {tdbn_vagapobr_odvkal, tdbn_vagapobr_odvobk}) n->setReadOnly(true);
  row(QStringLiteral("Kalo (kg):"), tdbn_vagapobr_odvkal, yellow);
  row(QStringLiteral("Obr.kol. (kg):"), tdbn_vagapobr_odvobk, yellow);
  binder_->Bind(tdbn_vagapobr_odvkal, QStringLiteral("VAGAPOBR_ODVKAL"));
  binder_->Bind(tdbn_vagapobr_odvobk, QStringLiteral("VAGAPOBR_ODVOBK"));
  for (int p = 0; p < kProperties; ++p) {
    const QString field = analysisField(p);
    tdbn_odv[p] = Number(this, ("tdbn_" + field.toLower()).toLatin1(), "##0.00");
    row(vaga_standard::PropertyCaption(Property(p)), tdbn_odv[p], blue);
    bind(tdbn_odv[p], field.toLatin1().constData());
  }
  tdbn_vagapobr_otkcij = Number(this, "tdbn_vagapobr_otkcij", "###,###,##0.0000");
  row(vaga_dcij::BusinessYear() >= 2023 ? QStringLiteral("Otkupna cijena (EUR/tona):")
                                        : QStringLiteral("Otkupna cijena (kn/kg):"),
      tdbn_vagapobr_otkcij, blue);
  bind(tdbn_vagapobr_otkcij, "VAGAPOBR_OTKCIJ");
  finishLayout();
  connect(tdbn_vagapobr_odvnat, &TdbNumber::changed, this, &vaga_e_obrotkupa2::naturalChanged);
}

bool vaga_e_obrotkupa2::Stavka_Add(Recordset& prsTMP991, vaga_e_obrotkupa1* editor) {
  return open(prsTMP991, editor, true);
}

bool vaga_e_obrotkupa2::Stavka_Edit(Recordset& prsTMP991, vaga_e_obrotkupa1* editor) {
  if (prsTMP991.RecordCount() == 0) return false;
  return open(prsTMP991, editor, false);
}

bool vaga_e_obrotkupa2::open(Recordset& rows, vaga_e_obrotkupa1* editor, bool adding) {
  // The settlement's header must be complete enough to carry rows.
  const vaga_obr::Record h = editor->header();
  if (const std::optional<QString> field = vaga_obr::ZaglavljeZaStavke(
          h.value("VAGAZOBR_JED").toString(), h.value("VAGAZOBR_RBR").toLongLong(),
          h.value("VAGAZOBR_DAT").toDate())) {
    editor->refused(QStringLiteral("VAGAZOBR_") + *field);
    return false;
  }
  unit_ = h.value("VAGAZOBR_JED").toString().trimmed();
  goods_ = h.value("VAGAZOBR_ART").toString().trimmed();
  chosen_ = original_ = NoteKey{};
  if (!adding)
    original_ = {rows.Fields(QStringLiteral("VAGAPOBR_ODVJED")).Value().toString().trimmed(),
                 rows.Fields(QStringLiteral("VAGAPOBR_ODVISP")).Value().toString().trimmed(),
                 rows.Fields(QStringLiteral("VAGAPOBR_ODVRBR")).Value().toLongLong()};
  entry_ = h.value("VAGAZOBR_ULKALO").toFloat();
  exit_ = h.value("VAGAZOBR_IZKALO").toFloat();
  // A property the settlement does not analyse is held at 0; the Enter chain passes it over.
  for (int p = 0; p < kProperties; ++p) tdbn_odv[p]->setEnabled(editor->propertyOpen(p));
  const bool table = h.value("VAGAZOBR_OTKCIJTABIND").toInt() == 1;
  tdbn_vagapobr_otkcij->setVisible(table);
  tdbn_vagapobr_otkcij->setEnabled(table);
  loading_ = true;
  list_ = &rows;
  adding_ = adding;
  setWindowTitle(adding ? QStringLiteral("Dodavanje...") : QStringLiteral("Ispravak stavke"));
  binder_->Load(adding ? FormBinder::Values{} : FormBinder::Row(rows, binder_->Keys()));
  if (adding) tdbn_vagapobr_poz->setValue(vaga_obr::NextPosition(rows));
  for (int p = 0; p < kProperties; ++p)
    if (!tdbn_odv[p]->isEnabled()) tdbn_odv[p]->setValue(0);
  loading_ = false;
  exec();
  return saved_;
}

void vaga_e_obrotkupa2::firstActivation() {
  tdbn_vagapobr_odvrbr->setFocus();
}

void vaga_e_obrotkupa2::LookUp(QWidget* ctrl) {
  if (ctrl != tdbn_vagapobr_odvrbr || !ctrl->isEnabled()) return;
  LookupFields fields = {{tdbn_vagapobr_odvrbr->objectName(), QStringLiteral("VAGADODV_RBR")},
                         {tdbd_vagapobr_odvdat->objectName(), QStringLiteral("VAGADODV_DAT")},
                         {tdbn_vagapobr_odvnat->objectName(), QStringLiteral("VAGADODV_ODVNETO")}};
  for (int p = 0; p < kProperties; ++p)
    if (tdbn_odv[p]->isEnabled())
      fields.push_back({tdbn_odv[p]->objectName(), vaga_odv::AnalysisColumn(Property(p))});
  Recordset notes;
  if (!document_editor::NoteLookUp(this, ctrl, notes, unit_, goods_, fields, kModule)) return;
  if (notes.Eof() || notes.Bof()) return;
  const qint64 number = notes.Fields(QStringLiteral("VAGADODV_RBR")).Value().toLongLong();
  if (tdbn_vagapobr_odvrbr->value().toLongLong() != number) return;
  chosen_ = {notes.Fields(QStringLiteral("VAGADODV_JED")).Value().toString().trimmed(),
             notes.Fields(QStringLiteral("VAGADODV_ISP")).Value().toString().trimmed(), number};
}

// The row shows entry and exit shrinkage; the settlement's calculation keeps the entry only.
void vaga_e_obrotkupa2::naturalChanged() {
  if (loading_) return;
  const double natural = tdbn_vagapobr_odvnat->toDouble();
  double shrinkage = 0;
  if (entry_ != 0) shrinkage = Round(Round(natural * double(entry_) / 100, 0) + shrinkage, 0);
  if (exit_ != 0) shrinkage = Round(Round(natural * double(exit_) / 100, 0) + shrinkage, 0);
  tdbn_vagapobr_odvkal->setValue(shrinkage);
  tdbn_vagapobr_odvobk->setValue(Round(natural - shrinkage, 0));
}

codelist::Result vaga_e_obrotkupa2::save(const codelist::Record& row) {
  // The row names the note chosen in the lookup while it keeps its number; a row whose number
  // was changed by hand no longer names the note it was loaded from.
  const qint64 number = tdbn_vagapobr_odvrbr->value().toLongLong();
  NoteKey link;
  if (!chosen_.unit.isEmpty() && number == chosen_.number)
    link = chosen_;
  else if (!original_.unit.isEmpty() && number == original_.number)
    link = original_;
  Recordset& rows = *list_;
  return document_editor::WriteRow(
      rows, adding_, row, kModule,
      [this](const QString& field, const QVariant& v) {
        return field == QLatin1String("VAGAPOBR_OTKCIJ")
                   ? QVariant::fromValue(tdbn_vagapobr_otkcij->toCurrency())
                   : v;
      },
      [&rows, &link] {
        return rows.Fields(QStringLiteral("VAGAPOBR_ODVJED")).SetValue(link.unit) &&
               rows.Fields(QStringLiteral("VAGAPOBR_ODVISP")).SetValue(link.kind);
      });
}
