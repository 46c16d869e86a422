#include "ui/rk_e_rtxt.h"
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include "ui/rk_e_rtxt_logic.h"
#include "ui/sy_color.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/syfontdialog.h"
#include "ui/syrichtextbox.h"
#include "ui/twips.h"

namespace {
enum StyleKind { Bold, Italic, Underline, Strike };
}

rk_e_rtxt::rk_e_rtxt(QWidget* parent) : SyTextEditorDialog(parent) {
  setObjectName(QStringLiteral("rk_e_rtxt"));
  setWindowTitle(QStringLiteral("Unos teksta (rtf)"));
  auto* row = new QWidget(this);
  auto* lay = new QHBoxLayout(row);
  lay->setContentsMargins(2, 2, 2, 2);
  lay->setSpacing(2);
  cmdb_cut = tool("cmdb_cut", QStringLiteral("Cut"));
  cmdb_copy = tool("cmdb_copy", QStringLiteral("Copy"));
  cmdb_paste = tool("cmdb_paste", QStringLiteral("Paste"));
  cmdb_delete = tool("cmdb_delete", QStringLiteral("Delete"));
  chkb_bold = tool("chkb_bold", QStringLiteral("Bold"), true);
  chkb_italic = tool("chkb_italic", QStringLiteral("Italic"), true);
  chkb_underline = tool("chkb_underline", QStringLiteral("Underline"), true);
  chkb_strike = tool("chkb_strike", QStringLiteral("Strikethrough"), true);
  lblFontColor = new QLabel(this);
  lblFontColor->setObjectName(QStringLiteral("lblFontColor"));
  lblFontColor->setFrameShape(QFrame::Box);
  lblFontColor->setFont(QFont(QStringLiteral("Tahoma"), 8));
  lblFontColor->setMinimumWidth(sy_twips::ToPixels(this, 2400));
  lblFontColor->setAutoFillBackground(true);
  cmdb_font = tool("cmdb_font", QStringLiteral("Font and color"));
  cmdb_left = tool("cmdb_left", QStringLiteral("Left justify"));
  cmdb_center = tool("cmdb_center", QStringLiteral("Center"));
  cmdb_right = tool("cmdb_right", QStringLiteral("Right justify"));
  cmdb_font->setText(QStringLiteral("A"));
  chkb_bold->setText(QStringLiteral("B"));
  chkb_italic->setText(QStringLiteral("I"));
  chkb_underline->setText(QStringLiteral("U"));
  chkb_strike->setText(QStringLiteral("S"));
  for (QWidget* w : std::initializer_list<QWidget*>{
           cmdb_cut, cmdb_copy, cmdb_paste, cmdb_delete, chkb_bold, chkb_italic, chkb_underline,
           chkb_strike, lblFontColor, cmdb_font, cmdb_left, cmdb_center, cmdb_right})
    lay->addWidget(w);
  lay->addStretch();
  row->setGeometry(0, 0, sy_twips::ToPixels(this, 11600), sy_twips::ToPixels(this, 400));

  rtxt_rtxt = new SyRichTextBox(this);
  rtxt_rtxt->setObjectName(QStringLiteral("rtxt_rtxt"));
  setEditor(rtxt_rtxt, 0, 420);

  cmdb_cut->setEnabled(false);
  cmdb_copy->setEnabled(false);
  cmdb_delete->setEnabled(false);

  connect(rtxt_rtxt, &QTextEdit::selectionChanged, this, &rk_e_rtxt::RefreshTools);
  connect(rtxt_rtxt, &QTextEdit::cursorPositionChanged, this, &rk_e_rtxt::RefreshTools);
  connect(cmdb_copy, &QToolButton::clicked, rtxt_rtxt, &QTextEdit::copy);
  connect(cmdb_cut, &QToolButton::clicked, rtxt_rtxt, &QTextEdit::cut);
  connect(cmdb_paste, &QToolButton::clicked, rtxt_rtxt, &QTextEdit::paste);
  connect(cmdb_delete, &QToolButton::clicked, this,
          [this] { rtxt_rtxt->textCursor().removeSelectedText(); });
  connect(chkb_bold, &QToolButton::toggled, this, [this](bool on) { setStyle(Bold, on); });
  connect(chkb_italic, &QToolButton::toggled, this, [this](bool on) { setStyle(Italic, on); });
  connect(chkb_underline, &QToolButton::toggled, this,
          [this](bool on) { setStyle(Underline, on); });
  connect(chkb_strike, &QToolButton::toggled, this, [this](bool on) { setStyle(Strike, on); });
  connect(cmdb_left, &QToolButton::clicked, this, [this] { SetAlignment(sy_rtf::AlignLeft); });
  connect(cmdb_right, &QToolButton::clicked, this, [this] { SetAlignment(sy_rtf::AlignRight); });
  connect(cmdb_center, &QToolButton::clicked, this, [this] { SetAlignment(sy_rtf::AlignCenter); });
  connect(cmdb_font, &QToolButton::clicked, this, &rk_e_rtxt::fontAndColor);
  for (QToolButton* b : findChildren<QToolButton*>())
    connect(b, &QToolButton::clicked, rtxt_rtxt, [this] { rtxt_rtxt->setFocus(); });

  sy_cont::FormStyle(this);
  CtrlArray.Add(cmdb_uredu);
}

QToolButton* rk_e_rtxt::tool(const char* name, const QString& tip, bool checkable) {
  auto* b = new QToolButton(this);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(tip);
  b->setText(tip.left(1));
  b->setCheckable(checkable);
  b->setFixedSize(sy_twips::ToPixels(this, 375), sy_twips::ToPixels(this, 315));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

void rk_e_rtxt::Isprava_Rtxt_Edit(SyRichTextBox* pvar_rtxt, const QString& pvar_fontname,
                                  int pvar_fontsize) {
  box_ = pvar_rtxt;
  if (pvar_rtxt) {
    rtxt_rtxt->document()->setDefaultFont(pvar_rtxt->document()->defaultFont());
    rtxt_rtxt->setTextRTF(pvar_rtxt->TextRTF());
  }
  if (!pvar_fontname.isEmpty() || pvar_fontsize != 0) {
    QFont f = rtxt_rtxt->document()->defaultFont();
    if (!pvar_fontname.isEmpty()) f.setFamily(pvar_fontname);
    if (pvar_fontsize != 0) f.setPointSize(pvar_fontsize);
    rtxt_rtxt->document()->setDefaultFont(f);
    QTextCursor all(rtxt_rtxt->document());
    all.select(QTextCursor::Document);
    QTextCharFormat cf;
    if (!pvar_fontname.isEmpty()) cf.setFontFamilies({pvar_fontname});
    if (pvar_fontsize != 0) cf.setFontPointSize(pvar_fontsize);
    all.mergeCharFormat(cf);
  }
  exec();
}

void rk_e_rtxt::firstActivation() {
  RefreshTools();
  rtxt_rtxt->setFocus();
}

void rk_e_rtxt::Confirm() {
  if (box_) box_->setTextRTF(rtxt_rtxt->TextRTF());
  accept();
}

rk_e_rtxt_logic::SelectionStyle rk_e_rtxt::selectionStyle() const {
  const QTextCursor c = rtxt_rtxt->textCursor();
  QVector<sy_rtf::CharFormat> formats;
  if (c.hasSelection()) {
    for (const sy_rtf::Paragraph& p : sy_rtf::FromSelection(c).paragraphs)
      for (const sy_rtf::Run& r : p.runs)
        if (!r.text.isEmpty()) formats << r.format;
  }
  if (formats.isEmpty())
    formats << sy_rtf::FromQt(c.charFormat(), rtxt_rtxt->document()->defaultFont());
  return rk_e_rtxt_logic::StyleOf(formats);
}

void rk_e_rtxt::RefreshTools() {
  const QTextCursor c = rtxt_rtxt->textCursor();
  const rk_e_rtxt_logic::SelectionStyle s = selectionStyle();
  updating_ = true;
  chkb_bold->setChecked(s.bold);
  chkb_italic->setChecked(s.italic);
  chkb_underline->setChecked(s.underline);
  chkb_strike->setChecked(s.strike);
  updating_ = false;
  const bool any = c.hasSelection();
  cmdb_cut->setEnabled(any);
  cmdb_copy->setEnabled(any);
  cmdb_delete->setEnabled(any);
  lblFontColor->setText(rk_e_rtxt_logic::FontLabelText(s));
  const auto colors = rk_e_rtxt_logic::FontLabelColors(s);
  QPalette p = lblFontColor->palette();
  p.setColor(QPalette::WindowText, sy_color::ToQColor(colors.first));
  p.setColor(QPalette::Window, sy_color::ToQColor(colors.second));
  lblFontColor->setPalette(p);
}

void rk_e_rtxt::setStyle(int which, bool on) {
  if (updating_) return;
  QTextCharFormat cf;
  switch (which) {
    case Bold:
      cf.setFontWeight(on ? QFont::Bold : QFont::Normal);
      break;
    case Italic:
      cf.setFontItalic(on);
      break;
    case Underline:
      cf.setFontUnderline(on);
      break;
    case Strike:
      cf.setFontStrikeOut(on);
      break;
  }
  rtxt_rtxt->mergeCurrentCharFormat(cf);
  rtxt_rtxt->setFocus();
}

void rk_e_rtxt::SetAlignment(int align) {
  switch (align) {
    case sy_rtf::AlignRight:
      rtxt_rtxt->setAlignment(Qt::AlignRight);
      break;
    case sy_rtf::AlignCenter:
      rtxt_rtxt->setAlignment(Qt::AlignHCenter);
      break;
    default:
      rtxt_rtxt->setAlignment(Qt::AlignLeft);
      break;
  }
  rtxt_rtxt->setFocus();
}

void rk_e_rtxt::ApplyFont(const QString& name, double size, bool bold, bool italic, bool underline,
                          bool strike, int color) {
  QTextCharFormat cf;
  if (!name.isEmpty()) cf.setFontFamilies({name});
  if (size > 0) cf.setFontPointSize(size);
  cf.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  cf.setFontItalic(italic);
  cf.setFontUnderline(underline);
  cf.setFontStrikeOut(strike);
  cf.setForeground(sy_color::ToQColor(color));
  rtxt_rtxt->mergeCurrentCharFormat(cf);
  QTextCursor c = rtxt_rtxt->textCursor();
  c.setPosition(c.selectionEnd());
  rtxt_rtxt->setTextCursor(c);
  RefreshTools();
}

void rk_e_rtxt::fontAndColor() {
  const rk_e_rtxt_logic::SelectionStyle s = selectionStyle();
  sy_rtf::CharFormat start;
  start.font = s.font;
  start.size = s.size;
  start.bold = s.bold;
  start.italic = s.italic;
  start.underline = s.underline;
  start.strike = s.strike;
  start.color = s.mixedColor ? sy_color::Black : s.color;
  SyFontDialog dlg(start, this);
  if (dlg.exec() == QDialog::Accepted) {
    const sy_rtf::CharFormat f = dlg.chosen();
    ApplyFont(f.font, f.size, f.bold, f.italic, f.underline, f.strike, f.color);
  }
  rtxt_rtxt->setFocus();
}
