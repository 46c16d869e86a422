#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <optional>

class DbConnection;
class Recordset;

// Stored article data turned into what a form or a print shows: pictures and PDF files of the
// image table DIMG written to the TEMP folder or read into a picture, the two-line text of a
// line's sizes, the one-line text of its attributes, and the character-shifting pair.
namespace sy_utrg {

// Where DIMG is kept: the picture database when KVDATDIMG is 1, else the company database;
// null when that one is not there.
DbConnection* PictureConnection();
// The image of the key (25 characters; position 0: the lowest) written to TEMP/<file name>;
// the path, or an empty text when there is none or it cannot be written. DIMG is read through
// the picture database when KVDATDIMG is 1.
QString ArtiklSlika_UDatoteku(const QString& key, int position, const QString& fileName);
// The article's PDF file, kept under "DPDF:" and the code (the key cut to 25 characters).
QString ArtiklPdf_UDatoteku(const QString& article, int position, const QString& fileName);
// The first row of the caller's DIMG set whose key is the trimmed key, written to
// TEMP/DIMGFILE.TMP, or read into a picture (null when none or not a picture).
QString SlikaIzSkupa_UDatoteku(Recordset& images, const QString& key);
QImage SlikaIzSkupa_USliku(Recordset& images, const QString& key);
QImage SlikaIzBajtova(const QByteArray& bytes, int start, int length);

// The article's size captions and the quantities of a line, six characters a size, sizes 1 to
// 10 left to right within 60 characters; an all-dash or all-blank line is empty. Two empty
// texts when the article cannot be read.
std::array<QString, 2> ArtiklVelicine_Tekst(const QString& article,
                                            const std::array<double, 10>& quantities);
// "caption1value1; caption3value3": the non-empty values with the company's captions
// (attributes 9 and 10 have none).
QString AtributiTekst(const QString& article, const std::array<QString, 10>& values);

// Each character's windows-1250 code moved by the amount; nullopt when a code leaves 0 to 255.
std::optional<QString> ZnakoviPomakNaprijed(const QString& text, qint64 amount);
std::optional<QString> ZnakoviPomakNatrag(const QString& text, qint64 amount);

}  // namespace sy_utrg
