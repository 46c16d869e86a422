#include "ui/sy_completion.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/sy_keys.h"

namespace sy_util {
namespace {
// The skip flag lives on the box, so boxes of different forms do not disturb each other.
const char* const kSkip = "sy_skipcomplete";
const char* const kBusy = "sy_completing";

void navigate(int KeyCode, QLineEdit* le, QWidget* owner) {
  if (!le || !owner) return;
  switch (KeyCode) {
    case sy_keys::Back:
    case sy_keys::Delete:
      owner->setProperty(kSkip, true);
      break;
    case sy_keys::Tab:
    case sy_keys::Return:
      le->deselect();
      le->setCursorPosition(int(le->text().size()));
      owner->setProperty(kSkip, true);
      break;
    case sy_keys::Space:
      if (le->hasSelectedText()) le->setText(le->text());
      le->setCursorPosition(int(le->text().size()));
      owner->setProperty(kSkip, true);
      break;
    default:
      owner->setProperty(kSkip, false);
      break;
  }
}

void complete(QLineEdit* le, QWidget* owner, const QString& query, const QString& field,
              QVariantList params = {}) {
  if (!le || !owner || owner->property(kSkip).toBool() || owner->property(kBusy).toBool()) return;
  const QString typed = le->text();
  if (typed.isEmpty()) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  params << typed + QLatin1Char('%');
  const DbFirstRow r = QueryFirstRow(db->Connection(), query, params);
  if (!r.found() || r.column(field) < 0) return;
  const QVariant v = r.value(field);
  owner->setProperty(kBusy, true);
  le->setText(v.isNull() ? QString() : v.toString());
  owner->setProperty(kBusy, false);
  const int len = int(le->text().size());
  le->setSelection(qMin(int(typed.size()), len), len);
}
}  // namespace

void KeyNavigate(int& KeyCode, QLineEdit* box) {
  navigate(KeyCode, box, box);
}

void KeyNavigateCombo(int& KeyCode, QComboBox* box) {
  if (box) navigate(KeyCode, box->lineEdit(), box);
}

void AutoCompleteText(QLineEdit* box, const QString& query, const QString& field) {
  complete(box, box, query, field);
}

void AutoCompleteText(QLineEdit* box, const QString& query, const QString& field,
                      const QVariantList& before) {
  complete(box, box, query, field, before);
}

void AutoCompleteCombo(QComboBox* box, const QString& query, const QString& field) {
  if (box) complete(box->lineEdit(), box, query, field);
}

namespace {
class TypedKeys : public QObject {
 public:
  TypedKeys(QComboBox* box, std::function<int(const QString&)> pick)
      : QObject(box), box_(box), pick_(std::move(pick)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != box_ || e->type() != QEvent::KeyPress) return false;
    const QString text = static_cast<QKeyEvent*>(e)->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    const int index = pick_(text);
    if (index == -2) return false;
    box_->setCurrentIndex(index);
    return true;
  }

 private:
  QComboBox* box_;
  std::function<int(const QString&)> pick_;
};
}  // namespace

void ListTakesTypedKeys(QComboBox* box, std::function<int(const QString&)> pick) {
  if (box && pick) box->installEventFilter(new TypedKeys(box, std::move(pick)));
}

void ComboShowDropDown(QComboBox* box, int flag) {
  if (!box) return;
  if (flag != 0)
    box->showPopup();
  else
    box->hidePopup();
}

int ComboRowsFor(const QComboBox* box, int listHeight) {
  int row = box->view() ? box->view()->sizeHintForRow(0) : 0;
  if (row <= 0) row = box->fontMetrics().height() + 2;
  return qMax(1, listHeight / row);
}

void ComboListHeight(QWidget* form, QComboBox* box) {
  if (!form || !box) return;
  const int top = box->mapTo(form, QPoint(0, 0)).y();
  // The height includes the box itself, as the list hangs under it.
  box->setMaxVisibleItems(ComboRowsFor(box, form->height() - top - 5 - box->height()));
}

void ComboListHeightFull(QWidget* form, QComboBox* box) {
  if (!form || !box) return;
  box->setMaxVisibleItems(ComboRowsFor(box, form->height() - 5));
}

bool ShiftPressed() {
  return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

}  // namespace sy_util
