#include <QApplication>
#include "scalemonitor/datafolder.h"
#include "scalemonitor/form1.h"

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(Form1::Title));
  Form1 form(libran::DataDir());
  form.show();
  return a.exec();
}
