#include "ui/sylibfrmmsg.h"
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include "core/appcontext.h"
#include "ui/twips.h"

namespace {

const int kGap = 120;
const int kIconSize = 480;
const int kButtonWidth = 1440;
const int kButtonHeight = 415;
// The widest text line: longer lines wrap at word boundaries, so a long message stays a box
// that fits the smallest screen rather than a strip across it.
const int kMaxTextWidth = 9600;

struct Caption {
  const char* text;
  int result;
};
const Caption kCaptions[] = {{"&U redu", 1},   {"&Odustani", 2}, {"P&rekini", 3}, {"Pono&vi", 4},
                             {"&Zanemari", 5}, {"&Da", 6},       {"&Ne", 7}};

QStringList buttonCaptions(int buttons) {
  switch (buttons) {
    case 0:
      return {QStringLiteral("&U redu")};
    case 1:
      return {QStringLiteral("&U redu"), QStringLiteral("&Odustani")};
    case 2:
      return {QStringLiteral("P&rekini"), QStringLiteral("Pono&vi"), QStringLiteral("&Zanemari")};
    case 3:
      return {QStringLiteral("&Da"), QStringLiteral("&Ne"), QStringLiteral("&Odustani")};
    case 4:
      return {QStringLiteral("&Da"), QStringLiteral("&Ne")};
    case 5:
      return {QStringLiteral("Pono&vi"), QStringLiteral("&Odustani")};
    default:
      return {};
  }
}

// The four pictures: a red stop circle, a blue question circle, a yellow warning triangle,
// a blue "i" in a white speech bubble.
QPixmap iconPixmap(int which) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f(QStringLiteral("Tahoma"));
  f.setBold(true);
  f.setPixelSize(22);
  p.setFont(f);
  const QRectF box(2, 2, 28, 28);
  switch (which) {
    case 0:
      p.setBrush(QColor(200, 0, 0));
      p.setPen(Qt::NoPen);
      p.drawEllipse(box);
      p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 10), QPointF(22, 22));
      p.drawLine(QPointF(22, 10), QPointF(10, 22));
      break;
    case 1:
      p.setBrush(QColor(30, 90, 200));
      p.setPen(Qt::NoPen);
      p.drawEllipse(box);
      p.setPen(Qt::white);
      p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
      break;
    case 2: {
      QPainterPath tri;
      tri.moveTo(16, 2);
      tri.lineTo(30, 29);
      tri.lineTo(2, 29);
      tri.closeSubpath();
      p.setPen(QPen(QColor(120, 90, 0), 1));
      p.setBrush(QColor(255, 210, 0));
      p.drawPath(tri);
      p.setPen(Qt::black);
      p.drawText(QRectF(2, 8, 28, 22), Qt::AlignCenter, QStringLiteral("!"));
      break;
    }
    default: {
      QPainterPath bubble;
      bubble.addRoundedRect(QRectF(2, 2, 28, 22), 8, 8);
      bubble.moveTo(8, 23);
      bubble.lineTo(6, 30);
      bubble.lineTo(14, 23);
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.setBrush(Qt::white);
      p.drawPath(bubble);
      p.setPen(QColor(30, 90, 200));
      p.drawText(QRectF(2, 2, 28, 22), Qt::AlignCenter, QStringLiteral("i"));
      break;
    }
  }
  return pm;
}

QString programName() {
  const QString path = QCoreApplication::applicationFilePath();
  return path.isEmpty() ? app().appTitle : QFileInfo(path).completeBaseName();
}

}  // namespace

MsgBoxLayout LayoutMsgBox(int style, const QString& title, const QString& programName,
                          int textWidth, int textHeight) {
  MsgBoxLayout l;
  l.caption = title.isEmpty() ? programName : title;
  const bool help = style >= 16384 && style <= 65535;
  if (help) style -= 16384;

  if (style < 256) {
    l.tabOrder = {0, 1, 2, 3};
  } else if (style < 512) {
    l.tabOrder = {1, 2, 3, 0};
    style -= 256;
  } else if (style < 768) {
    l.tabOrder = {2, 3, 0, 1};
    style -= 512;
  } else if (style < 1024) {
    l.tabOrder = {3, 0, 1, 2};
    style -= 768;
  }

  if (style >= 16 && style <= 79) {
    l.icon = (style - 16) / 16;
    style -= 16 * (l.icon + 1);
    l.iconWidth = l.iconHeight = kIconSize;
  }

  l.captions = buttonCaptions(style);
  if (help && !l.captions.isEmpty()) l.captions << QStringLiteral("&Pomoć");
  const int n = int(l.captions.size());
  l.stripWidth = n > 0 ? n * kButtonWidth + (n - 1) * kGap : 0;
  l.buttonHeight = n > 0 ? kButtonHeight : 0;
  for (int b : l.tabOrder) {
    if (b < n) {
      l.focusButton = b;
      break;
    }
  }

  l.labelLeft = l.icon >= 0 ? kGap + l.iconWidth + kGap : kGap;
  const int tall = l.iconHeight >= textHeight ? l.iconHeight : textHeight;
  l.buttonTop = 240 + tall + 240;
  l.innerHeight = 240 + tall + 240 + l.buttonHeight + kGap;
  if (l.icon >= 0)
    l.innerWidth = kGap + l.iconWidth + textWidth >= l.stripWidth
                       ? kGap + l.iconWidth + kGap + textWidth + kGap
                       : kGap + l.stripWidth + kGap;
  else
    l.innerWidth = textWidth >= l.stripWidth ? kGap + textWidth + kGap : kGap + l.stripWidth + kGap;
  // Centred on the inner width: the window system draws the frame outside it.
  for (int j = 0; j < n; ++j)
    l.buttonLeft << l.innerWidth / 2.0 - l.stripWidth / 2.0 + j * (kButtonWidth + kGap);
  return l;
}

int MsgBoxResult(const QString& caption) {
  for (const Caption& c : kCaptions) {
    if (caption == QString::fromUtf8(c.text)) return c.result;
  }
  return -1;
}

SyLibFrmMsg::SyLibFrmMsg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("SyLibFrmMsg"));
  setWindowModality(Qt::ApplicationModal);
  lbText = new QLabel(this);
  lbText->setObjectName(QStringLiteral("lbText"));
  lbText->setTextFormat(Qt::PlainText);
  lbText->setWordWrap(false);
  lbText->setAutoFillBackground(false);
  lbText->setAttribute(Qt::WA_TranslucentBackground);
  lbText->setContentsMargins(0, 0, 0, 0);
  lbText->setMargin(0);
  lbText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont textFont(QStringLiteral("Tahoma"));
  textFont.setPointSizeF(11.25);
  lbText->setFont(textFont);
  QFont buttonFont(QStringLiteral("Tahoma"));
  buttonFont.setPointSizeF(9.75);
  for (int i = 0; i < 4; ++i) {
    cmdButton[i] = new QPushButton(this);
    cmdButton[i]->setObjectName(QStringLiteral("cmdButton"));
    cmdButton[i]->setProperty("Index", i);
    cmdButton[i]->setFont(buttonFont);
    cmdButton[i]->setAutoDefault(true);
    cmdButton[i]->hide();
    connect(cmdButton[i], &QPushButton::clicked, this, [this, i] {
      const int r = MsgBoxResult(cmdButton[i]->text());
      if (r >= 0) done(r);
    });
    IconImage[i] = new QLabel(this);
    IconImage[i]->setObjectName(QStringLiteral("IconImage"));
    IconImage[i]->setProperty("Index", i);
    IconImage[i]->setPixmap(iconPixmap(i));
    IconImage[i]->hide();
  }
  cmdButton[2]->setDefault(true);
}

void SyLibFrmMsg::prepare(const QString& Prompt, int Buttons, const QString& Title) {
  QString text = Prompt;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lbText->setText(text);
  const double scale = sy_twips::ScreenScale(this);
  const auto px = [scale](double twips) { return sy_twips::ToPixels(twips, scale); };
  const QFontMetrics metrics(lbText->font());
  QSize textPx = metrics.size(Qt::TextExpandTabs, text);
  const int widest = px(kMaxTextWidth);
  lbText->setWordWrap(textPx.width() > widest);
  if (textPx.width() > widest)
    textPx =
        metrics
            .boundingRect(QRect(0, 0, widest, 1 << 20), Qt::TextWordWrap | Qt::TextExpandTabs, text)
            .size();
  layout_ = LayoutMsgBox(Buttons, Title, programName(),
                         qRound(sy_twips::FromPixels(textPx.width(), scale)),
                         qRound(sy_twips::FromPixels(textPx.height(), scale)));
  setWindowTitle(layout_.caption);

  for (int i = 0; i < 4; ++i) {
    IconImage[i]->setVisible(i == layout_.icon);
    IconImage[i]->setGeometry(px(layout_.iconLeft), px(layout_.iconTop), px(layout_.iconWidth),
                              px(layout_.iconHeight));
    const bool shown = i < layout_.captions.size();
    cmdButton[i]->setVisible(shown);
    if (!shown) continue;
    cmdButton[i]->setText(layout_.captions[i]);
    cmdButton[i]->setGeometry(px(layout_.buttonLeft[i]), px(layout_.buttonTop),
                              px(layout_.buttonWidth), px(layout_.buttonHeight));
  }
  lbText->setGeometry(px(layout_.labelLeft), px(layout_.labelTop), textPx.width(), textPx.height());
  for (int i = 0; i + 1 < 4; ++i)
    setTabOrder(cmdButton[layout_.tabOrder[i]], cmdButton[layout_.tabOrder[i + 1]]);
  setFixedSize(px(layout_.innerWidth), px(layout_.innerHeight));
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void SyLibFrmMsg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (layout_.focusButton >= 0) cmdButton[layout_.focusButton]->setFocus(Qt::OtherFocusReason);
}

void SyLibFrmMsg::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    done(0);
    return;
  }
  QDialog::keyPressEvent(e);
}

// Esc and any close by the window system give 0.
void SyLibFrmMsg::reject() {
  done(0);
}

int SyLibFrmMsg::dwMessageBox(const QString& Prompt, int Buttons, const QString& Title,
                              const QString&, int) {
  SyLibFrmMsg dlg(QApplication::activeWindow());
  dlg.prepare(Prompt, Buttons, Title);
  return dlg.exec();
}

void SyLibFrmMsg::install() {
  app().msg.setResponder([](const QString& prompt, int buttons, const QString& title) {
    return dwMessageBox(prompt, buttons, title);
  });
}
