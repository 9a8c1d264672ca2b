#include "app/FarewellScreen.h"

#include "host/Controls.h"
#include "host/Folders.h"
#include "host/Pictures.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "scores/TopTen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace app {

QString farewellText() {
    //: Word-wrapped in a narrow box: the runs of blanks put each sentence on a line of its own.
    return QCoreApplication::translate("app::FarewellScreen",
                                       "Vond je het de moeite waard ?                  Fijn zo !                "
                                       "Bedankt voor je moeite en ...          tot een volgende keer !");
}

FarewellScreen::FarewellScreen(const QString& playerName, int showMs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    using host::font;
    using host::rectTw;
    using host::rgb;
    setObjectName(QStringLiteral("FarewellScreen"));
    setWindowTitle(QStringLiteral("  TELKIRAN"));
    host::setBackground(this, rgb(0xE0E0E0));
    setAttribute(Qt::WA_OpaquePaintEvent);

    picture_ = host::makeImage(this, QStringLiteral("imgEinde"), rectTw(2760, 0, 6255, 5835));

    const QFont big = font(QStringLiteral("Arial"), 20.25, true);
    thanks_ = host::makeLabel(this, QStringLiteral("Label2"), rectTw(3960, 5760, 1815, 495), tr("Bedankt,"), big,
                              rgb(0x0000C0));
    nameLabel_ = host::makeLabel(this, QStringLiteral("lblNaam"), rectTw(5880, 5760, 1590, 480),
                                 QStringLiteral("vriendje"), big, rgb(0xC00000), Qt::AlignHCenter | Qt::AlignTop);
    host::autoSize(nameLabel_);
    QLabel* text = host::makeLabel(this, QStringLiteral("Label1"), rectTw(3960, 6360, 4815, 1455),
                                   farewellText(), font(QStringLiteral("Arial"), 15.75, true),
                                   rgb(0x0000C0));
    text->setWordWrap(true);

    // The picture and the words with their margins, fitted into the window
    // and centred; at scale 1 that is the normal size.
    auto* layout = new host::ScaledLayout(this, rectTw(2520, 0, 6735, 8055));
    resize(layout->windowSizeAt(1.0));

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("farewellTimer"));
    timer_->setInterval(showMs);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &FarewellScreen::timeUp);

    greet(playerName);
}

void FarewellScreen::greet(const QString& name) {
    // The name kept for a child who typed none is Dutch; it is said in the language.
    const QString nobody = QString::fromLatin1(scores::kDefaultPlayerName);
    nameLabel_->setText(name.isEmpty() || name == nobody ? tr("vriendje") : name);
    host::autoSize(nameLabel_);
    // A longer word of thanks than the Dutch pushes the name to the side,
    // as far from it as in Dutch (laid out at scale 1, as designed).
    const QRect thanks = host::designPlace(thanks_);
    const int thanksWidth = thanks_->fontMetrics().horizontalAdvance(thanks_->text()) + 2;
    if (thanksWidth > thanks.width()) {
        const int gap = host::rectTw(5880, 0, 0, 0).left() - thanks.right() - 1;
        host::setDesignPlace(thanks_, QRect(thanks.topLeft(), QSize(thanksWidth, thanks.height())));
        QRect name = host::designPlace(nameLabel_);
        name.moveLeft(thanks.left() + thanksWidth + gap);
        host::setDesignPlace(nameLabel_, name);
        nameLabel_->move(name.topLeft());
    }
    picture_->setPictureFile(host::programFolder() + QStringLiteral("/Beeld/telkiran.gif"));
    timer_->start();
}

void FarewellScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    host::paintBackgroundGradient(painter, rect());
}

void FarewellScreen::closeEvent(QCloseEvent* event) {
    // No close box: the screen leaves only with the program.
    event->ignore();
}

} // namespace app
