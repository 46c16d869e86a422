#include "app/mdistatusbar.h"
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include "app/shellpictures.h"

namespace {

// A panel's text cut with "..." to the panel's width: a long company or user name must
// not widen the status bar, and with it the main window, beyond the screen. The whole
// text stays the label's text and shows as its tool tip.
class ElidedText : public QLabel {
 public:
  using QLabel::QLabel;
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
  QSize sizeHint() const override {
    return {qMin(QLabel::sizeHint().width(), 80), QLabel::sizeHint().height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = contentsRect();
    style()->drawItemText(&p, r, alignment(), palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, r.width()),
                          foregroundRole());
  }
};

struct PanelDef {
  const char* key;
  const char* picture;
  Qt::Alignment align;
};
const PanelDef kPanels[] = {
    {"xx", nullptr, Qt::AlignLeft},      {"nf", "SBARFIRMA", Qt::AlignLeft},
    {"tg", "SBARGODINA", Qt::AlignLeft}, {"rk", "SBARKALENDAR", Qt::AlignLeft},
    {"us", "SBARLOGIN", Qt::AlignLeft},  {"td", nullptr, Qt::AlignHCenter},
    {"tv", nullptr, Qt::AlignHCenter},
};
}  // namespace

MdiStatusBar::MdiStatusBar(QObject* pictures, QWidget* parent)
    : QStatusBar(parent), clock_(new QTimer(this)) {
  setObjectName(QStringLiteral("sbar_mdi"));
  setFont(QFont(QStringLiteral("Tahoma"), 10));
  setSizeGripEnabled(false);
  auto* row = new QWidget(this);
  auto* lay = new QHBoxLayout(row);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(2);
  for (const PanelDef& d : kPanels) {
    const QString key = QString::fromLatin1(d.key);
    auto* panel = new QFrame(row);
    panel->setObjectName(key);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* pl = new QHBoxLayout(panel);
    pl->setContentsMargins(2, 0, 2, 0);
    pl->setSpacing(3);
    if (d.picture) {
      auto* pic = new QLabel(panel);
      pic->setPixmap(shell_pictures::Picture(pictures, "ilst_vlmp", QString::fromLatin1(d.picture))
                         .pixmap(16, 16));
      pl->addWidget(pic);
    }
    auto* text = new ElidedText(panel);
    text->setObjectName(key + QStringLiteral("_text"));
    text->setAlignment(d.align | Qt::AlignVCenter);
    pl->addWidget(text, 1);
    panel->installEventFilter(this);
    text->installEventFilter(this);
    lay->addWidget(panel, key == QLatin1String("nf") ? 1 : 0);
    text_.insert(key, text);
    panel_.insert(key, panel);
  }
  panel_.value(QStringLiteral("xx"))->hide();
  addWidget(row, 1);
  connect(clock_, &QTimer::timeout, this, &MdiStatusBar::tick);
  clock_->start(1000);
  tick();
}

void MdiStatusBar::SetPanelText(const QString& key, const QString& text) {
  QLabel* l = text_.value(key);
  if (!l) return;
  l->setText(text);
  // The question marks stand for a company, year or period not chosen yet: they are shown
  // dimmed and say so, rather than look like letters the screen could not draw.
  static const QRegularExpression placeholder(QStringLiteral("^\\[\\?+(-\\?+)?\\]$"));
  const bool none = placeholder.match(text).hasMatch();
  l->setForegroundRole(none ? QPalette::PlaceholderText : QPalette::WindowText);
  l->setToolTip(none ? QStringLiteral("Nije otvorena nijedna firma.") : text);
}

QString MdiStatusBar::PanelText(const QString& key) const {
  const QLabel* l = text_.value(key);
  return l ? l->text() : QString();
}

QWidget* MdiStatusBar::Panel(const QString& key) const {
  return panel_.value(key);
}

void MdiStatusBar::tick() {
  const QDateTime now = QDateTime::currentDateTime();
  SetPanelText(QStringLiteral("td"), now.toString(QStringLiteral("dd.MM.yyyy")));
  SetPanelText(QStringLiteral("tv"), now.toString(QStringLiteral("HH:mm")));
}

void MdiStatusBar::resizeEvent(QResizeEvent* e) {
  QStatusBar::resizeEvent(e);
  layoutPanels();
}

void MdiStatusBar::layoutPanels() {
  const int inner = width();
  const std::pair<const char*, int> shares[] = {
      {"tv", 20}, {"td", 10}, {"us", 10}, {"rk", 5}, {"tg", 5}};
  for (const auto& [key, part] : shares)
    if (QWidget* p = panel_.value(QString::fromLatin1(key))) p->setFixedWidth(inner / part);
  // "nf" takes the rest through its stretch.
}

bool MdiStatusBar::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    for (auto it = panel_.constBegin(); it != panel_.constEnd(); ++it) {
      if (watched == it.value() || watched == text_.value(it.key())) {
        Q_EMIT PanelClick(it.key());
        return true;
      }
    }
  }
  return QStatusBar::eventFilter(watched, e);
}
