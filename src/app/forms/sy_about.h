#pragma once
#include "ui/syformdialog.h"

class QLabel;
class QPushButton;

// "O programu": the program's title and version, the database version of the session, the
// maker's line with a mail link and the web address with its link. Modal.
class sy_about : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_about(QWidget* parent = nullptr);

  static void Form_Init();

  // Opens the link target kept in the label's tag; a failure is shown with the reason.
  void OpenLink(QLabel* label);

  QLabel* image_logo;
  QLabel* label_title;
  QLabel* label_verzijaprograma;
  QLabel* label_verzijabaze;
  QLabel* label_copyright;
  QLabel* label_url;
  QPushButton* cmdb_uredu;

 protected:
  void Confirm() override { accept(); }
  bool eventFilter(QObject* watched, QEvent* e) override;
};
