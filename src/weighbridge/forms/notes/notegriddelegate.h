#pragma once
#include "ui/sygriddelegate.h"

// The cells of the weighing-note list: the lock shown as "otvoreno" with a green lamp or
// "zatvoreno" with a red one, and a note whose truck left heavier than it came (its first
// weight less its second, in whole kilograms, below 0) drawn in blue.
class NoteGridDelegate : public SyGridDelegate {
 public:
  explicit NoteGridDelegate(SyGrid* grid);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  SyGrid* grid_;
};
