#include "ui/rk_e_mtxt.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include "core/format.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

namespace {
// QLineEdit's own "no limit".
constexpr int kLineEditNoLimit = 32767;
}  // namespace

rk_e_mtxt::rk_e_mtxt(QWidget* parent) : SyTextEditorDialog(parent) {
  setObjectName(QStringLiteral("rk_e_mtxt"));
  tdbt_mtxt = new TdbTextMulti(this);
  tdbt_mtxt->setObjectName(QStringLiteral("tdbt_mtxt"));
  setEditor(tdbt_mtxt, 480);
}

QString rk_e_mtxt::BoxText(const QWidget* box) {
  if (auto* le = qobject_cast<const QLineEdit*>(box)) return le->text();
  if (auto* pe = qobject_cast<const QPlainTextEdit*>(box)) return pe->toPlainText();
  return QString();
}

int rk_e_mtxt::BoxMaxLength(const QWidget* box) {
  if (auto* tm = qobject_cast<const TdbTextMulti*>(box)) return tm->maxLength();
  if (auto* le = qobject_cast<const QLineEdit*>(box))
    return le->maxLength() >= kLineEditNoLimit ? 0 : le->maxLength();
  return 0;
}

void rk_e_mtxt::SetBoxText(QWidget* box, const QString& text) {
  if (auto* t = qobject_cast<TdbText*>(box))
    t->setValue(text);
  else if (auto* tm = qobject_cast<TdbTextMulti*>(box))
    tm->setValue(text);
  else if (auto* le = qobject_cast<QLineEdit*>(box))
    le->setText(text);
  else if (auto* pe = qobject_cast<QPlainTextEdit*>(box))
    pe->setPlainText(text);
}

void rk_e_mtxt::Isprava_Mtxt_Edit(QWidget* pvar_mtxt) {
  box_ = pvar_mtxt;
  const int maxLength = BoxMaxLength(pvar_mtxt);
  tdbt_mtxt->setMaxLength(maxLength);
  tdbt_mtxt->setText(BoxText(pvar_mtxt));
  setWindowTitle(QStringLiteral("Unos teksta (") +
                 sy_format::Format(double(maxLength), QStringLiteral("#####0")) + QLatin1Char(')'));
  exec();
}

void rk_e_mtxt::firstActivation() {
  if (tdbt_mtxt->isEnabled()) tdbt_mtxt->setFocus();
}

void rk_e_mtxt::Confirm() {
  if (box_) SetBoxText(box_, tdbt_mtxt->text());
  accept();
}
