#pragma once
#include <QTranslator>

#include <memory>
#include <string>

// Qt's own texts (the colour picker, the text fields' menus, the standard buttons) in the program's
// language, from Qt's translations installed on the system; nothing when there are none for it.
std::unique_ptr<QTranslator> translateQt(const std::string& language);
