#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// INI files ("Options.dat", "Details.stf") with the rules of the Windows private-profile
// functions: section and key names match without regard to case, a value is read without
// the blanks around it and without one pair of enclosing quotes and at most 749 characters
// long, the file is windows-1250 text (a UTF-8 or UTF-16 file with a byte-order mark is
// read and written back in its own encoding).
namespace sy_util {

// One INI file in memory. Lines are kept as they are, so a rewrite changes only the
// line of the key written.
class IniFile {
 public:
  enum class Encoding { Win1250, Utf8Bom, Utf16LeBom };

  // The longest value a read gives.
  static constexpr int MaxValueLength = 749;

  static IniFile fromBytes(const QByteArray& bytes);
  // False when the file cannot be read (missing, unreadable, a folder); the object is
  // then empty.
  bool load(const QString& path);

  // The value of a key, or an empty text when the section or key is missing.
  QString value(const QString& section, const QString& key) const;
  // Sets a key, adding the section and the key when missing. A value the reader would not
  // give back whole (longer than MaxValueLength, or holding a control character such as a
  // line break, which could add keys to the file) is refused: false, the file unchanged,
  // and refused() is true from then on.
  bool setValue(const QString& section, const QString& key, const QString& value);
  bool refused() const { return refused_; }

  QByteArray toBytes() const;
  // Writes through a temporary file that replaces the old one only when complete.
  bool save(const QString& path) const;

  const QStringList& lines() const { return lines_; }
  Encoding encoding() const { return encoding_; }

 private:
  // Index of the first line of the section's header, or -1.
  qsizetype findSection(const QString& section) const;
  // One past the last line of the section whose header is at index header.
  qsizetype sectionEnd(qsizetype header) const;
  qsizetype findKey(qsizetype header, const QString& key) const;

  QStringList lines_;
  Encoding encoding_ = Encoding::Win1250;
  bool refused_ = false;
};

// Reads a key of a section; a missing file, section or key gives an empty text.
QString ReadIni(const QString& section, const QString& key, const QString& file);
// Writes a key (its name in upper case) into a section, creating the file, the section
// and the key when missing. False when the file could not be written or the value was
// refused (the old file then stays as it was). A new file is made with the owner's rights
// of the process (see PrepareProcess); a rewrite keeps the file's rights.
bool WriteIni(const QString& section, const QString& key, const QString& value,
              const QString& file);
// Several keys in one rewrite: change runs on the file as read (empty when missing) and
// the result replaces the file whole, or not at all (also when a value was refused).
bool ChangeIni(const QString& file, const std::function<void(IniFile&)>& change);

}  // namespace sy_util
