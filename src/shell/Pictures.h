#pragma once
#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <memory>
#include <optional>

// The program's pictures, read from the bundle's Resources folder on first use and kept for the
// whole run. A picture that cannot be read yields nothing and is tried again at its next use.
std::shared_ptr<Picture> triangleBlanc2();
std::shared_ptr<Picture> pourcouleur();
std::shared_ptr<Picture> pointe1();
std::shared_ptr<Picture> icone64();
std::shared_ptr<Picture> FermeT();
std::shared_ptr<Picture> FermeB();
std::shared_ptr<Picture> FermeG();
std::shared_ptr<Picture> OuvertB();
std::shared_ptr<Picture> OuvertT();
std::shared_ptr<Picture> OuvertG();
std::shared_ptr<Picture> corbeilleAT();
std::shared_ptr<Picture> corbeilleAB();
std::shared_ptr<Picture> miniA();
// Read from "MiniB 2.png".
std::shared_ptr<Picture> MiniB2();

// Reads the pictures not yet kept from another folder (tests); nothing goes back to the bundle's.
void UsePictureFolder(std::optional<FolderItem> folder);
