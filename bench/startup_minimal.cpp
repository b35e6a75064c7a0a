// The baseline of bench/startup: the least a Qt program does to show a window like lumeno's login
// window (its captions, its font, its kinds of controls) and nothing else. Run with
// FORMS_QUIT_AFTER_FIRST_WINDOW=1 it ends as soon as the window shows, as the programs do.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "platform/forms/launch_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::forms::installLaunchProbe();

    QWidget window;
    window.setWindowTitle(QStringLiteral("用户登录"));
    window.setFont(QFont(QStringLiteral("新宋体"), 9));
    window.setFixedSize(330, 220);

    QFont bold = window.font();
    bold.setBold(true);
    auto* title = new QLabel(QStringLiteral("用户登录"), &window);
    title->setFont(bold);
    title->setGeometry(20, 12, 200, 20);
    auto* nameLabel = new QLabel(QStringLiteral("用户名"), &window);
    nameLabel->setGeometry(20, 50, 60, 20);
    auto* names = new QComboBox(&window);
    names->setEditable(true);
    names->addItem(QStringLiteral("默认用户"));
    names->setToolTip(QStringLiteral("输入新的用户名可以创建一个新的用户。"));
    names->setGeometry(90, 48, 200, 22);
    auto* passwordLabel = new QLabel(QStringLiteral("密码"), &window);
    passwordLabel->setGeometry(20, 84, 60, 20);
    auto* password = new QLineEdit(&window);
    password->setEchoMode(QLineEdit::Password);
    password->setToolTip(QStringLiteral("密码可以留空。"));
    password->setGeometry(90, 82, 200, 22);
    auto* hint = new QLabel(QStringLiteral("请选择用户后按登录按钮"), &window);
    hint->setGeometry(20, 118, 280, 20);
    auto* logIn = new QPushButton(QStringLiteral("登录"), &window);
    logIn->setGeometry(90, 160, 80, 26);
    auto* quit = new QPushButton(QStringLiteral("退出"), &window);
    quit->setGeometry(190, 160, 80, 26);
    QObject::connect(quit, &QPushButton::clicked, &app, &QApplication::quit);

    window.show();
    return app.exec();
}
