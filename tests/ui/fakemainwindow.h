#pragma once
#include <QMap>
#include <QWidget>
#include "core/appcontext.h"
#include "ui/mainwindowhost.h"

// A main window for the tests: records what the routines write and lists the
// forms given.
class FakeMainWindow : public MainWindowHost {
 public:
  explicit FakeMainWindow(AppContext& ctx) : ctx_(ctx) {
    main_.setObjectName(QStringLiteral("maintavir"));
    forms_ << &main_;
    ctx_.mainWindow = this;
  }
  ~FakeMainWindow() override { ctx_.mainWindow = nullptr; }

  void SetToolbarVisible(bool v) override { toolbarVisible = v; }
  void SetStatusPanelText(const QString& key, const QString& text) override { panels[key] = text; }
  QList<QWidget*> OpenForms() const override { return forms_; }
  double MainHeightTw() const override { return heightTw; }
  double MainWidthTw() const override { return widthTw; }

  void open(QWidget* form) { forms_ << form; }

  bool toolbarVisible = true;
  QMap<QString, QString> panels;
  double heightTw = 9000;
  double widthTw = 12000;

 private:
  AppContext& ctx_;
  QWidget main_;
  QList<QWidget*> forms_;
};
