#pragma once
#include <QObject>
#include <QString>

class QPdfDocument;
class QPdfView;
class QSplitter;
class gk_e_is1;

// The tab PRILOZI of the journal-entry form beyond the shared attachment panel: add by
// scanning (after the header check), the viewer chosen by the stored name (XML, PDF,
// picture), the preview of the current attachment in a PDF view beside the list when the
// form's option DOBR_CHIZT is on, and the divider between them, kept in DOBR_CHANV.
class JournalAttachments : public QObject {
  Q_OBJECT
 public:
  explicit JournalAttachments(gk_e_is1* form);

  // The current attachment in the preview: a stored one through its private copy, a file
  // reference from its path. Errors and missing files show nothing.
  void Preview();
  // The path the preview shows (empty: none).
  QString Shown() const { return shown_; }

  QSplitter* ElasticOne_Prilozi;
  QPdfView* PDFWebView21_Dreg;

 private:
  bool previewOn() const;
  void showViewer();
  void tabShown();
  void dividerMoved(int pos);

  gk_e_is1* form_;
  QPdfDocument* document_;
  QString shown_;
  QString previewed_;  // the record the preview was made for
  bool applying_ = false;
};
