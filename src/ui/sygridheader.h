#pragma once
#include <QHeaderView>
#include <QVector>

class QLineEdit;

// The grid's column heading with the filter row under the captions: one text box per
// column, kept over its column while columns are resized, hidden or scrolled.
class SyGridHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit SyGridHeader(QWidget* parent = nullptr);

  void setFilterBar(bool on);
  bool filterBar() const { return on_; }
  QLineEdit* editor(int logical) const;
  void setEditorCount(int n);
  void placeEditors();

  QSize sizeHint() const override;

 Q_SIGNALS:
  void filterEdited(int logical, const QString& text);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical) const override;

 private:
  int editorHeight() const;

  QVector<QLineEdit*> editors_;
  bool on_ = false;
};
