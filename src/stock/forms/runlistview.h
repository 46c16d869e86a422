#pragma once
#include "stock/valuation/runcontext.h"

class QListWidget;
class QProgressBar;

// The side of a long run that a form with a message list and a progress bar shows: each
// message time-stamped "[hh:mm:ss]" at the end of the list, which follows it.
class RunListView : public stock::RunView {
 public:
  QListWidget* list = nullptr;
  QProgressBar* bar = nullptr;

  void AddLine(const QString& text) override;
  void ReplaceLastLine(const QString& text) override;
  void Progress(int percent) override;
  void ProcessEvents() override;
  void Warn(const QString& text) override;
};
