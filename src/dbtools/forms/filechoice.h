#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The file dialogs of the tools, replaceable so a test can answer them. Filters are given
// as the system writes them ("XML Files (*.xml)|*.xml|All Files (*.*)|*.*").
namespace filechoice {

// title, start folder, proposed file, filter -> the chosen paths (empty: cancelled).
using Chooser = std::function<QStringList(const QString& title, const QString& dir,
                                          const QString& file, const QString& filter)>;

QString QtFilter(const QString& filter);
Chooser SaveFile(QWidget* parent);
Chooser OpenFile(QWidget* parent);
Chooser OpenFiles(QWidget* parent);

}  // namespace filechoice
