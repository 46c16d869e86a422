#pragma once
#include <QDateTime>
#include <QString>
#include <memory>

class Recordset;
class SyLibClsDataBase;

// The attachments of documents in the digital registry: the table DREG followed by the
// business year, in the registry database when the company setting KVDATDREG is 1, else
// in the company database. A document form keeps its attachments in a temporary
// recordset of the registry's columns (the full path in DREG_FILE until stored, length 0)
// and writes them with SaveDocument when the document is saved.
namespace dreg {

// A new, open temporary attachment recordset: DREG_TIP, DREG_ID, DREG_ORDER, DREG_FILE,
// DREG_DATALEN, DREG_TIMESTAMP.
std::unique_ptr<Recordset> NewTmpDreg();

// The order a new attachment proposes: 1 for the first, else the last row's order + 1
// (the last row, not the largest order; 0 + 1 when it cannot be read).
int NextOrder(Recordset& tmp);

// "YYYYMMDD" followed by "HHMMSS".
QString Stamp(const QDateTime& when);

// Writes order, file (cut to 255), length and stamp into the current row, a new one when
// add is set (with its type defaults first), and saves it.
bool WriteRow(Recordset& tmp, bool add, int order, const QString& file, int length,
              const QDateTime& when);

enum class Viewer { Pdf, Xml, Picture };
// By the last three characters of the name, in any case.
Viewer ViewerFor(const QString& fileName);
// The same for the forms that have no XML viewer: a PDF, else the picture viewer.
Viewer PdfOrPicture(const QString& fileName);

// The registry database of the open company and the registry table of the business year
// ("" when the year is not four digits).
SyLibClsDataBase* RegistryDatabase();
QString RegistryTable(const QString& year);

// The stored bytes of one attachment written to a private file in the TEMP folder of the
// data folder ("DREGFILE" with the extension of the stored name); its path, or an empty
// text when no such row is stored (error() empty) or it cannot be written.
QString StoredCopy(SyLibClsDataBase& db, const QString& year, const QString& tip, const QString& id,
                   int order, const QString& file, QString* error);

// What one attachment row shows: when length is above 0, the stored bytes copied out of the
// registry of the open company's business year (StoredCopy); else the file the row names
// when it is a regular file. Empty when there is nothing to show.
QString FileToShow(const QString& tip, const QString& id, int order, const QString& file,
                   int length);

// True when the path names a regular file (a link to one included): nothing else is
// read as an attachment or a picture.
bool IsRegularFile(const QString& path);

// The attachments of one document into the temporary recordset (emptied first), ordered
// by DREG_ORDER; the bytes stay in the registry (DREG_DATALEN tells they are stored).
bool LoadDocument(SyLibClsDataBase& db, const QString& year, const QString& tip, const QString& id,
                  Recordset& tmp, QString* error);

// Makes the registry rows of the document equal to the temporary recordset, in one
// transaction: rows no longer listed are deleted, stored rows keep their bytes, new rows
// (length 0) get the bytes of their file, which must be a regular file; DREG_FILE then
// keeps only the file's name. An empty list and no registry table of the year: nothing to do.
bool SaveDocument(SyLibClsDataBase& db, const QString& year, const QString& tip, const QString& id,
                  Recordset& tmp, QString* error);

// The rows still to be read from disk (length 0) checked as SaveDocument reads them, so a
// save can refuse an unreadable file before anything is stored. False, with the reason.
bool CheckNewFiles(Recordset& tmp, QString* error);

// Deletes the registry rows of one document (inside the caller's transaction when one is
// open on that connection); none when the year has no registry table.
bool DeleteDocument(SyLibClsDataBase& db, const QString& year, const QString& tip,
                    const QString& id, QString* error);

}  // namespace dreg
