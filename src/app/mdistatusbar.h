#pragma once
#include <QHash>
#include <QStatusBar>

class QLabel;
class QTimer;

// The main window's status bar "sbar_mdi": seven panels by key, "xx" (hidden), "nf"
// company, "tg" business year, "rk" booking period, "us" user, "td" date, "tv" time.
// Each panel is a widget named by its key; a click on one reports its key.
class MdiStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  explicit MdiStatusBar(QObject* pictures, QWidget* parent = nullptr);

  void SetPanelText(const QString& key, const QString& text);
  QString PanelText(const QString& key) const;
  QWidget* Panel(const QString& key) const;

 Q_SIGNALS:
  void PanelClick(const QString& key);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void tick();
  void layoutPanels();

  QHash<QString, QLabel*> text_;
  QHash<QString, QWidget*> panel_;
  QTimer* clock_;
};
