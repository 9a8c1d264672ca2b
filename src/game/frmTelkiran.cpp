#include "game/frmTelkiran.h"

#include "game/Deal.h"
#include "game/Play.h"
#include "game/Targets.h"
#include "host/Controls.h"
#include "host/Dialogs.h"
#include "host/Folders.h"
#include "host/Pictures.h"
#include "host/Random.h"
#include "host/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <limits>

namespace game {

using host::px;
using host::rectTw;
using host::rgb;

MainScreenServices& services() {
    static MainScreenServices s;
    return s;
}

namespace {
constexpr int kDesignWidth = 19080;
constexpr int kDesignHeight = 13740;
// Left and top of the ten cards, by index: two rows of five in the order
// 0 3 6 9 8 / 1 4 7 2 5.
constexpr std::array<std::array<int, 2>, 10> kCardPlaces{{
    {240, 840}, {240, 2520}, {4200, 2520}, {1560, 840}, {1560, 2520},
    {5520, 2520}, {2880, 840}, {2880, 2520}, {5520, 840}, {4200, 840},
}};
const QString kBlue = QStringLiteral("#0000C0");

QLineEdit* hiddenText(QWidget* parent, const QString& name, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->hide();
    return box;
}

host::Image* hiddenPicture(QWidget* parent, const QString& name, const QString& resource) {
    auto* image = host::makeImage(parent, name, QRect(0, 0, 32, 32));
    image->setPicture(QPixmap(resource));
    image->hide();
    return image;
}
} // namespace

frmTelkiran::frmTelkiran(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTelkiran"));
    // No control box: the quit picture is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("  TELKIRAN"));
    setWindowIcon(QIcon(QStringLiteral(":/art/window_icon.png")));
    host::setBackground(this, rgb(0xE0E0E0));
    gradient_ = QPixmap(QStringLiteral(":/art/gradient.png"));
    // The design size is the normal size, so the screen looks right also
    // where nothing maximises it.
    resize(host::sizeTw(kDesignWidth, kDesignHeight));
    buildControls();
    if (services().buildExtras)
        services().buildExtras(*this);
    Reset();
}

frmTelkiran::~frmTelkiran() = default;

void frmTelkiran::buildControls() {
    const QFont caption = host::font(QStringLiteral("Arial"), 15.75, true);
    const QFont number = host::font(QStringLiteral("Arial"), 27.75, true);
    const QColor navy = rgb(0x000080), red = rgb(0xC00000), blue = rgb(0x0000C0);

    // Created from the lowest in the stack to the highest.
    img01 = host::makeImage(this, QStringLiteral("img01"), rectTw(0, 0, 12015, 8385));
    shp1 = new QWidget(this);
    shp1->setObjectName(QStringLiteral("shp1"));
    shp1->setGeometry(rectTw(240, 7440, 4455, 855));
    shp1->setStyleSheet(QStringLiteral("QWidget#shp1{background-color:#FFFFC0;border:1px solid black;}"));
    shp1->setAttribute(Qt::WA_StyledBackground);
    lblScore = host::makeLabel(this, QStringLiteral("lblScore"), rectTw(3840, 6120, 615, 615), QStringLiteral("0"),
                               number, red);
    lbl03 = host::makeLabel(this, QStringLiteral("lbl03"), rectTw(1920, 6360, 1695, 375),
                            QStringLiteral("je punten :"), caption, blue, Qt::AlignRight | Qt::AlignTop);
    imgControle = host::makeImage(this, QStringLiteral("imgControle"), rectTw(1080, 6480, 615, 615));

    struct Icon {
        host::Image** field;
        const char* name;
        int left;
        const char* art;
        const char* tip;
    };
    const Icon icons[] = {
        {&imgInfo, "imgInfo", 360, "icon_info", "Over KOLMAR"},
        {&imgMuziek, "imgMuziek", 1080, "icon_speaker", "MUZIEK : aan / uit"},
        {&imgMuziek2, "imgMuziek2", 1800, "icon_notes", "ACHTERGRONDMUZIEK : maak je keuze"},
        {&imgHelp, "imgHelp", 2520, "icon_help", "HELP : Uitleg"},
        {&imgInstellen, "imgInstellen", 3240, "icon_settings", "INSTELLINGEN"},
        {&imgSluiten, "imgSluiten", 3960, "icon_exit", "AFSLUITEN"},
    };
    for (const Icon& icon : icons) {
        auto* image = host::makeImage(this, QString::fromLatin1(icon.name), rectTw(icon.left, 7560, 630, 630));
        image->setPicture(QPixmap(QStringLiteral(":/art/%1.png").arg(QLatin1String(icon.art))));
        image->setToolTip(QString::fromUtf8(icon.tip));
        *icon.field = image;
    }

    lbl04 = host::makeLabel(this, QStringLiteral("lbl04"), rectTw(1920, 6960, 1695, 375),
                            QStringLiteral("oefening :"), caption, blue, Qt::AlignRight | Qt::AlignTop);
    lblAantalOef = host::makeLabel(this, QStringLiteral("lblAantalOef"), rectTw(3840, 6720, 615, 615),
                                   QStringLiteral("0"), number, red);
    lbl02 = host::makeLabel(this, QStringLiteral("lbl02"), rectTw(240, 4560, 2235, 360),
                            QStringLiteral("Je hebt nu al : "), caption, navy);
    host::autoSize(lbl02);
    lbl01 = host::makeLabel(this, QStringLiteral("lbl01"), rectTw(240, 240, 5505, 360),
                            QStringLiteral("Klik op de kaarten en maak het getal"), caption, navy);
    host::autoSize(lbl01);
    lblAntwoord = host::makeLabel(this, QStringLiteral("lblAntwoord"), rectTw(2520, 4320, 615, 615),
                                  QStringLiteral("0"), number, red);
    lblOpdracht = host::makeLabel(this, QStringLiteral("lblOpdracht"), rectTw(6000, 0, 615, 615),
                                  QStringLiteral("0"), number, red);
    for (int i = 9; i >= 0; --i) {
        auto* card = host::makeImage(this, QStringLiteral("imgKaart(%1)").arg(i),
                                     rectTw(kCardPlaces[i][0], kCardPlaces[i][1], 1095, 1455));
        connect(card, &host::Image::clicked, this, [this, i] { PickCard(i); });
        imgKaart[i] = card;
    }
    lblTijd = host::makeLabel(this, QStringLiteral("lblTijd"), rectTw(2160, 5640, 495, 495), QStringLiteral("10"),
                              host::font(QStringLiteral("Arial"), 21.75, true), rgb(0xFF0000), Qt::AlignHCenter | Qt::AlignTop);
    lblTijd2 = host::makeLabel(this, QStringLiteral("lblTijd2"), rectTw(2760, 5760, 2415, 495),
                               QStringLiteral("seconden over"), caption, blue);
    lblTijd3 = host::makeLabel(this, QStringLiteral("lblTijd3"), rectTw(240, 5760, 1935, 495),
                               QStringLiteral("Je hebt nog"), caption, blue);
    img02 = host::makeImage(this, QStringLiteral("img02"), rectTw(6720, 240, 5295, 8385));

    for (QLabel* label : {lbl01, lbl02, lbl03, lbl04, lblOpdracht, lblAntwoord, lblScore, lblAantalOef, lblTijd,
                          lblTijd2, lblTijd3})
        label->hide();
    imgControle->hide();

    // Buttons and frames lie above every picture and label.
    cmdStarten = host::makeButton(this, QStringLiteral("cmdStarten"), rectTw(7320, 7320, 1695, 855),
                                  QStringLiteral("Starten"), host::font(QStringLiteral("Arial"), 21.75), rgb(0xFFFF00));

    const QFont frameFont = host::font(QStringLiteral("Arial"), 14.25);
    const QFont choice = host::font(QStringLiteral("Arial"), 15.75, true);
    fraInstellen = host::makeFrame(this, QStringLiteral("fraInstellen"), rectTw(1680, 4440, 3015, 855),
                                   QStringLiteral("tegen de tijd "), frameFont, rgb(0xFFFFC0), rgb(0x0000C0));
    chkTijd = host::makeCheck(fraInstellen, QStringLiteral("chkTijd"), rectTw(120, 480, 2415, 255),
                              QStringLiteral("10 seconden"), choice, rgb(0xFF0000), rgb(0xFFFFC0));
    chkTijd->setChecked(true);
    fraInstellen->hide();

    fraInstellen2 = host::makeFrame(this, QStringLiteral("fraInstellen2"), rectTw(3000, 5160, 3015, 2055),
                                    QStringLiteral("welk getal ? "), frameFont, rgb(0xFFFFC0), rgb(0x0000C0));
    opt1 = host::makeOption(fraInstellen2, QStringLiteral("opt1"), rectTw(120, 480, 2655, 390),
                            QStringLiteral("tussen 1 en 10"), choice, rgb(0xFF0000), rgb(0xFFFFC0));
    opt2 = host::makeOption(fraInstellen2, QStringLiteral("opt2"), rectTw(120, 960, 2775, 390),
                            QStringLiteral("tussen 10 en 20"), choice, rgb(0xFF0000), rgb(0xFFFFC0));
    opt1->setChecked(true);
    cmdInstellen = host::makeButton(fraInstellen2, QStringLiteral("cmdInstellen"), rectTw(960, 1440, 1095, 495),
                                    QStringLiteral("Sluiten"), host::font(QStringLiteral("Arial"), 15.75),
                                    rgb(0x00FF00));
    fraInstellen2->hide();

    // Hidden holders.
    txtGetal1 = hiddenText(this, QStringLiteral("txtGetal1"), QStringLiteral("0"));
    txtGetal2 = hiddenText(this, QStringLiteral("txtGetal2"), QStringLiteral("0"));
    txtGetal3 = hiddenText(this, QStringLiteral("txtGetal3"), QStringLiteral("0"));
    txtGetal4 = hiddenText(this, QStringLiteral("txtGetal4"), QStringLiteral("0"));
    txtTotaal = hiddenText(this, QStringLiteral("txtTotaal"), QStringLiteral("0"));
    txtTotaal2 = hiddenText(this, QStringLiteral("txtTotaal2"), QString());
    txtAntwoord = hiddenText(this, QStringLiteral("txtAntwoord"), QString());
    imgGoed = hiddenPicture(this, QStringLiteral("imgGoed"), QStringLiteral(":/art/face_happy.png"));
    imgFout = hiddenPicture(this, QStringLiteral("imgFout"), QStringLiteral(":/art/face_sad.png"));
    curHand = hiddenPicture(this, QStringLiteral("curHand"), QStringLiteral(":/art/hand.png"));

    tmrTitel = new QTimer(this);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    tmrTitel->setInterval(600);
    connect(tmrTitel, &QTimer::timeout, this, &frmTelkiran::TitleTick);
    tmrTitel->start();
    tmrTijd = new QTimer(this);
    tmrTijd->setObjectName(QStringLiteral("tmrTijd"));
    tmrTijd->setInterval(1000);
    connect(tmrTijd, &QTimer::timeout, this, &frmTelkiran::CountdownTick);

    connect(cmdStarten, &QPushButton::clicked, this, &frmTelkiran::Start);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmTelkiran::CloseSettings);
    connect(imgInstellen, &host::Image::clicked, this, &frmTelkiran::OpenSettings);
    connect(img01, &host::Image::clicked, this, [] {
        if (services().closeAllHelp)
            services().closeAllHelp();
    });
    connect(imgInfo, &host::Image::clicked, this, [this] {
        if (services().openInfo)
            services().openInfo(*this);
    });
    connect(imgMuziek, &host::Image::clicked, this, [] {
        if (services().toggleMusic)
            services().toggleMusic();
    });
    connect(imgMuziek2, &host::Image::clicked, this, [this] {
        if (services().openMusicChooser)
            services().openMusicChooser(*this);
    });
    connect(imgHelp, &host::Image::clicked, this, [this] {
        if (services().openHelp)
            services().openHelp(*this);
    });
    connect(imgSluiten, &host::Image::clicked, this, [this] {
        if (services().quit)
            services().quit(*this);
    });
}

void frmTelkiran::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, gradient_);
    // The edges of the play area: white below, the menu colour on the right.
    painter.fillRect(QRect(0, px(8400), px(12000), 2), Qt::white);
    painter.fillRect(QRect(px(12000), 0, 2, px(8400)), palette().color(QPalette::Button));
}

void frmTelkiran::closeEvent(QCloseEvent* event) {
    // The quit picture is the way out; the window manager's close does nothing.
    if (event->spontaneous())
        event->ignore();
}

void frmTelkiran::mouseReleaseEvent(QMouseEvent* event) {
    // Only a click on the window's own surface: labels pass their clicks on
    // to the window, and those are not the background.
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at) && services().closeAllHelp)
        services().closeAllHelp();
}

QPixmap frmTelkiran::face(const QString& file) const {
    return host::loadPictureCached(host::programFolder() + QStringLiteral("/Beeld/") + file);
}

void frmTelkiran::Reset() {
    TitleText = QString(30, QLatin1Char(' ')) + windowTitle();
    host::Random::instance().reseed();
    BackgroundNumber = static_cast<std::int16_t>(host::Random::instance().range(5));
    // The large pictures are read when needed; only the card faces, drawn
    // again at every deal, stay decoded in memory.
    const QString beeld = host::programFolder() + QStringLiteral("/Beeld/");
    img01->setPicture(host::loadPicture(beeld + QStringLiteral("dier%1.jpg").arg(BackgroundNumber)));
    img02->setPicture(host::loadPicture(beeld + QStringLiteral("telkiran.gif")));
    img01->show();
    img02->hide();
    if (opt1->isChecked())
        Level = 1;
    if (opt2->isChecked())
        Level = 2;
    imgControle->hide();
    for (CardIndex = 0; CardIndex <= 9; ++CardIndex) {
        host::Image* card = imgKaart[CardIndex];
        card->setPointer(curHand->picture());
        card->setEnabled(false);
        card->hide();
    }
    Score = 0;
    lblScore->setText(Score.toString());
    ExerciseCount = 0;
    lblAantalOef->setText(QStringLiteral("0"));
    txtAntwoord->setText(QStringLiteral("0"));
    lblAntwoord->setText(QStringLiteral("0"));
    txtTotaal2->setText(QStringLiteral("0"));
    cmdStarten->setEnabled(true);
    cmdStarten->show();
    for (QLabel* label : {lbl01, lbl02, lbl03, lbl04, lblScore, lblAantalOef, lblOpdracht, lblAntwoord, lblTijd,
                          lblTijd2, lblTijd3})
        label->hide();
    tmrTijd->stop();
}

void frmTelkiran::OpenSettings() {
    tmrTijd->stop();
    fraInstellen->show();
    fraInstellen2->show();
}

void frmTelkiran::CloseSettings() {
    fraInstellen->hide();
    fraInstellen2->hide();
    Reset();
}

void frmTelkiran::TitleTick() {
    if (!TitleText.isEmpty())
        TitleText = TitleText.mid(1) + TitleText.left(1);
    setWindowTitle(TitleText);
}

void frmTelkiran::Start() {
    img01->hide();
    img02->show();
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    NewExercise();
    for (QLabel* label : {lbl01, lbl02, lbl03, lbl04, lblScore, lblAantalOef, lblOpdracht, lblAntwoord})
        label->show();
}

void frmTelkiran::NewExercise() {
    for (CardIndex = 0; CardIndex <= 9; ++CardIndex) {
        imgKaart[CardIndex]->setEnabled(true);
        imgKaart[CardIndex]->show();
    }
    // The counter stops at its largest value instead of turning negative.
    if (ExerciseCount < std::numeric_limits<std::int16_t>::max())
        ++ExerciseCount;
    lblAantalOef->setText(QString::number(ExerciseCount));
    if (Level == 1)
        MakeTargetLevel1();
    if (Level == 2)
        MakeTargetLevel2();
    DealCards();
    if (chkTijd->isChecked()) {
        SecondsLeft = 10;
        lblTijd->setText(QStringLiteral("10"));
        lblTijd2->setText(QStringLiteral("seconden over"));
        tmrTijd->start();
        lblTijd->show();
        lblTijd2->show();
        lblTijd3->show();
    } else {
        tmrTijd->stop();
        lblTijd->hide();
        lblTijd2->hide();
        lblTijd3->hide();
    }
}

namespace {
void writeTarget(frmTelkiran& screen, const TargetDraw& draw) {
    screen.Summand = draw.summands;
    screen.Target = draw.target;
    screen.txtGetal1->setText(QString::number(draw.summands[0]));
    screen.txtGetal2->setText(QString::number(draw.summands[1]));
    screen.txtGetal3->setText(QString::number(draw.summands[2]));
    screen.txtGetal4->setText(QString::number(draw.summands[3]));
    screen.txtTotaal->setText(QString::number(draw.target));
    screen.lblOpdracht->setText(QString::number(draw.target));
}
} // namespace

void frmTelkiran::MakeTargetLevel1() { writeTarget(*this, makeTarget(1, host::Random::instance())); }

void frmTelkiran::MakeTargetLevel2() { writeTarget(*this, makeTarget(2, host::Random::instance())); }

void frmTelkiran::DealCards() {
    const Deal deal = dealCards(Target, Summand, host::Random::instance());
    Suit = deal.suit;
    // Only the finished board is shown, so each card gets its final face once.
    for (CardIndex = 0; CardIndex <= 9; ++CardIndex) {
        host::Image* card = imgKaart[CardIndex];
        card->setTag(QString::number(deal.values[CardIndex]));
        card->setPicture(face(Suit + card->tag() + QStringLiteral(".gif")));
    }
    CardIndex = 10;
}

void frmTelkiran::PickCard(int index) {
    host::Image* card = imgKaart[index];
    card->setPicture(face(QStringLiteral("speelkaartA.gif")));
    txtAntwoord->setText(card->tag());
    const double total = textToNumber(txtTotaal2->text()) + textToNumber(txtAntwoord->text());
    txtTotaal2->setText(QString::number(static_cast<qint64>(total)));
    lblAntwoord->setText(txtTotaal2->text());
    CheckTotal();
}

void frmTelkiran::CheckTotal() {
    const Outcome outcome = checkTotal(textToNumber(txtTotaal->text()), textToNumber(txtTotaal2->text()));
    if (outcome != Outcome::Open)
        endExercise(outcome == Outcome::Solved);
}

void frmTelkiran::endExercise(bool solved) {
    tmrTijd->stop();
    for (CardIndex = 0; CardIndex <= 9; ++CardIndex)
        imgKaart[CardIndex]->setEnabled(false);
    if (solved) {
        host::messageBox(this, solvedText(txtTotaal->text()), QStringLiteral("PRIMA !"), host::MsgIcon::Information);
        imgControle->setPicture(imgGoed->picture());
        imgControle->show();
        Score = Score.toLongLong() + pointsFor(Level, chkTijd->isChecked());
    } else {
        host::messageBox(this, failedText(txtTotaal->text(), txtTotaal2->text()), QStringLiteral("OEPS !"),
                         host::MsgIcon::Warning);
        imgControle->setPicture(imgFout->picture());
        imgControle->show();
    }
    nextExercise();
    if (solved && services().updateTopTen)
        services().updateTopTen(*this);
}

void frmTelkiran::CountdownTick() {
    --SecondsLeft;
    lblTijd2->setText(secondsWords(SecondsLeft));
    lblTijd->setText(QString::number(SecondsLeft));
    if (SecondsLeft > 0)
        return;
    tmrTijd->stop();
    host::messageBox(this, kTimeUpText, QStringLiteral("SORRY !"), host::MsgIcon::Warning);
    imgControle->setPicture(imgFout->picture());
    imgControle->show();
    nextExercise();
}

void frmTelkiran::nextExercise() {
    lblScore->setText(Score.toString());
    NewExercise();
    txtTotaal2->setText(QStringLiteral("0"));
    txtAntwoord->setText(QStringLiteral("0"));
    lblAntwoord->setText(QStringLiteral("0"));
}

} // namespace game
