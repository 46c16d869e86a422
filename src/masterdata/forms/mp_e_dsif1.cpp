#include "masterdata/forms/mp_e_dsif1.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "masterdata/reckoning/dsif.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_color.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_dsif1");

// A swatch of the colour; none for "no colour".
QIcon swatch(int value) {
  if (value == 0) return {};
  QPixmap p(32, 16);
  p.fill(sy_color::ToQColor(value));
  return QIcon(p);
}

}  // namespace

mp_e_dsif1::mp_e_dsif1(QWidget* parent) : CodeEditForm(parent, kModule, QStringLiteral("DSIF")) {
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_dsif_sif = Named<TdbText>(this, "tdbt_dsif_sif");
  tdbt_dsif_naz = Named<TdbText>(this, "tdbt_dsif_naz");
  cbox_dsif_bck = Named<QComboBox>(this, "cbox_dsif_bck");
  for (const dsif::Colour& c : dsif::Colours())
    cbox_dsif_bck->addItem(swatch(c.value), c.name, c.value);
  form->addRow(QStringLiteral("Šifra:"), tdbt_dsif_sif);
  form->addRow(QStringLiteral("Naziv:"), tdbt_dsif_naz);
  form->addRow(QStringLiteral("Boja:"), cbox_dsif_bck);
  box->addLayout(form);
  addButtons(box);

  bind(tdbt_dsif_sif, "DSIF_SIF");
  bind(tdbt_dsif_naz, "DSIF_NAZ");
  bindItems(cbox_dsif_bck, "DSIF_BCK");
  setCodeBoxes(tdbt_dsif_sif, tdbt_dsif_naz);

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 6000, 2800, 1);
  sy_util::FormCenterTop(this);
}

bool mp_e_dsif1::Stavka_Add(Recordset& prsDSIF, const QString& pvar_dsif_vrs) {
  kind_ = pvar_dsif_vrs;
  return run(prsDSIF, true, QStringLiteral("Dodavanje..."));
}

bool mp_e_dsif1::Stavka_Edit(Recordset& prsDSIF, const QString& pvar_dsif_vrs) {
  if (!prsDSIF.IsOpen() || prsDSIF.Eof() || prsDSIF.Bof()) return false;
  kind_ = pvar_dsif_vrs;
  return run(prsDSIF, false, QStringLiteral("Ispravak..."));
}

void mp_e_dsif1::loaded() {
  if (adding_) {
    cbox_dsif_bck->setCurrentIndex(0);
    return;
  }
  // A colour stored from elsewhere that the list lacks is kept as it is.
  const int stored = list_->Fields(QStringLiteral("DSIF_BCK")).Value().toInt();
  if (const int i = cbox_dsif_bck->findData(stored); i >= 0) {
    cbox_dsif_bck->setCurrentIndex(i);
  } else {
    cbox_dsif_bck->addItem(swatch(stored), QStringLiteral("Vlastita boja"), stored);
    cbox_dsif_bck->setCurrentIndex(cbox_dsif_bck->count() - 1);
  }
}

codelist::Result mp_e_dsif1::save(const codelist::Record& row) {
  return dsif::Save(*list_, row, kind_, adding_);
}
