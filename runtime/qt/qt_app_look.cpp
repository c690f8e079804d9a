#include "runtime/qt/qt_app_look.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTranslator>

namespace qv {

namespace {

// On a 64 x 64 grid: base, pillar, stage, the curved arm and the slanted tube with its eyepiece and
// objective, in the steel blues of the start window's pictures.
void paint_microscope(QPainter& p) {
    const QColor dark(28, 46, 92), steel(70, 104, 168), light(178, 200, 236), glass(120, 200, 235);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    p.setBrush(dark);
    p.drawRoundedRect(QRectF(8, 53, 48, 8), 3, 3);  // base
    p.drawRect(QRectF(40, 44, 6, 10));              // foot of the arm

    // The arm: a thick curve from the foot up and over to the tube.
    QPainterPath arm;
    arm.moveTo(43, 46);
    arm.cubicTo(52, 36, 50, 22, 38, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(steel, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arm);
    p.setPen(Qt::NoPen);

    p.setBrush(dark);
    p.drawRoundedRect(QRectF(14, 40, 30, 4), 1.5, 1.5);  // stage
    p.setBrush(glass);
    p.drawRect(QRectF(22, 38, 8, 2));  // slide on the stage

    // The tube, slanted towards the stage, with the eyepiece at the top and the objective below.
    p.save();
    p.translate(30, 22);
    p.rotate(-28);
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(-5, -14, 10, 26), 2, 2);  // tube
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(-4, -22, 8, 9), 1.5, 1.5);  // eyepiece
    p.setBrush(light);
    p.drawRect(QRectF(-6, -14, 12, 3));  // collar
    p.setBrush(dark);
    p.drawRect(QRectF(-3, 12, 6, 6));  // objective
    p.setBrush(glass);
    p.drawRect(QRectF(-2, 18, 4, 1.5));  // lens
    p.restore();
}

QPixmap microscope(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(size / 64.0, size / 64.0);
    paint_microscope(p);
    return pixmap;
}

}  // namespace

QIcon program_icon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(microscope(size));
    return icon;
}

bool install_qt_translations() {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    static const char* const kName = "qv_qt_translations";
    if (app->findChild<QTranslator*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly)) return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(QString::fromLatin1(kName));
    // Japanese whatever the session's locale: every text of the programs is Japanese.
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace qv
