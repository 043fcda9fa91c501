#pragma once
#include "framework/Canvas.h"
#include "framework/Color.h"
#include "framework/DragItem.h"
#include "framework/FileStamp.h"
#include "framework/IndexedArray.h"
#include "framework/Label.h"
#include "framework/Line.h"
#include "framework/MessageDialog.h"
#include "framework/Rectangle.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "framework/WindowRegistry.h"
#include "palette/ControlRef.h"
#include "store/DeferredSave.h"
#include "store/PlateStore.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

// The palette window and, with it, the whole state of the program. The plate pool, the colour
// table, the placement grid and the current place come from PlateStore; the rest is declared here
// in the order the program has always kept it. The members are defined in palette/ (form),
// store/ (plates and colours) and interaction/ (what the palette does).
class FPR : public Window, public PlateStore, public SingleInstance<FPR> {
  public:
    static constexpr const char* ClassName = "FPR";

    // Interaction states held in etatedition.
    static constexpr std::int32_t Idle = 1;
    static constexpr std::int32_t PlateHandReady = 2;
    static constexpr std::int32_t PlateMoving = 3;
    static constexpr std::int32_t ColourHandReady = 5;
    static constexpr std::int32_t ColourMoving = 6;
    static constexpr std::int32_t PlateCopying = 9;

    FPR() : Window(ClassName) {}

    // ---- State (PlateStore holds couleurencours, CouleurA, CouleurB, ligneencours, contenu,
    // nombreLignes, encouleur, CouleurNom, nom, texteacopier, Etatcadenas, CouleurO, NePas) ----
    std::int32_t etatedition = 0;
    IndexedArray<ControlRef<Canvas>, kRows> canvasligne;
    IndexedArray<ControlRef<Rectangle>, kColours + 1> rectanglecouleur;
    IndexedArray<ControlRef<Rectangle>, kRows> rectangleTligne;
    IndexedArray<ControlRef<Label>, kRows> LabelTligne;
    IndexedArray<ControlRef<Canvas>, kRows> canvasTligne;
    IndexedArray<ControlRef<Rectangle>, kRows> RectangleDligne;
    std::int32_t NombreCouleurs = 0;  // never used
    std::int32_t Rectangledepart = 0; // never used
    IndexedArray<ControlRef<Canvas>, kColours + 1> CanvasCouleur;
    std::int32_t LigneDepart = 0;
    std::int32_t LigneArrivee = 0;
    std::int32_t RectangleCouleurDepart = 0;
    std::int32_t DecalageY = 0; // never used
    std::int32_t CouleurArrivee = 0;
    bool premiereligne = false; // never used
    std::int32_t CouleurDepart = 0;
    std::int32_t Couleur = 0; // never used
    std::int32_t RectangleCouleurArrivee = 0;
    // The ghost square of a tab drag.
    ControlRef<Control> CarreBidon;
    std::int32_t DecalageX = 0;
    std::int32_t lignedropee = 0;
    std::string Textdrope;
    std::int32_t lignecurseur = 0;
    bool desensibiliserresize = false;
    // Help tags: 1 off, 2 on, 3 on when the editor opened; 0 right after the application opened.
    std::int32_t EtatHT = 0;
    bool FprSensible = false;
    bool changementfenetreedition = false;
    // The preference file as it was last loaded or saved: a save reads it again only when it changed since.
    FileStamp fichierconnu;
    // The preference file could not be read: the program ends without writing anything.
    bool fichiernonlu = false;
    std::unique_ptr<MessageDialog> d; // never used
    bool PositionCorbeille = false;
    std::int32_t LigneFenetreEdition = 0;
    IndexedArray<Color, kColours + 1> CouleurC; // never used
    bool Preparationencours = false;
    // A modal question or the Welcome window is up.
    bool msgencours = false;
    bool Beepe = false; // never used
    bool FeditionAffichee = false;
    bool FpreferencesAffichee = false; // never used
    std::int32_t Untitled1 = 0;        // never used
    // Writes the store soon after each change; its timer is not one of the form's.
    DeferredSave enregistrementdiffere{*this, [this] { return Momentpourenregistrer(); },
                                       [this] { return Sauvegarderenfond(); }};
    // The failures of background saves the user was told of, as told, since the last save that succeeded.
    std::set<std::string> echecssignales;

    // ---- Form ----
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

    // Controls reached by name; rows and tabs are reached through the arrays above.
    Canvas& Canvas26() const { return control<Canvas>("Canvas26"); }
    Rectangle& RectangleFond() const { return control<Rectangle>("RectangleFond"); }
    Rectangle& RectangleT1() const { return control<Rectangle>("RectangleT1"); }
    Line& Line1() const { return control<Line>("Line1"); }
    Line& Line2() const { return control<Line>("Line2"); }
    Rectangle& RectangleTbidon() const { return control<Rectangle>("RectangleTbidon"); }
    Label& labelbidon() const { return control<Label>("labelbidon"); }
    Canvas& CanvasBidon() const { return control<Canvas>("CanvasBidon"); }
    Label& Label1() const { return control<Label>("Label1"); }
    Rectangle& RectangleAide() const { return control<Rectangle>("RectangleAide"); }
    Canvas& CanvasCadenas() const { return control<Canvas>("CanvasCadenas"); }
    Label& LabelAide() const { return control<Label>("LabelAide"); }
    Rectangle& RectangleBidon() const { return control<Rectangle>("RectangleBidon"); }
    Canvas& CanvasCorbeille() const { return control<Canvas>("CanvasCorbeille"); }
    Canvas& CanvasminiA() const { return control<Canvas>("CanvasminiA"); }
    Timer& Timer1() const { return control<Timer>("Timer1"); }
    Timer& Timer2() const { return control<Timer>("Timer2"); }
    Timer& Timer3() const { return control<Timer>("Timer3"); }
    Timer& Timer4() const { return control<Timer>("Timer4"); }
    Timer& Timer5() const { return control<Timer>("Timer5"); }
    Timer& Timer6() const { return control<Timer>("Timer6"); }
    Timer& Timer7() const { return control<Timer>("Timer7"); }
    Timer& Timer8() const { return control<Timer>("Timer8"); }
    Timer& Timer9() const { return control<Timer>("Timer9"); }
    Timer& Timer10() const { return control<Timer>("Timer10"); }
    Timer& Timer11() const { return control<Timer>("Timer11"); }

    // ---- Control event handlers: n is the row 1..25, k the tab 1..6 ----
    bool RectangleT_MouseDown(int n, int x, int y);
    void RectangleT_MouseEnter();
    void RectangleT_MouseExit();
    bool RectangleT_DragEnter(int n, DragItem& item, int action);
    void RectangleT_DropObject(int n, DragItem& item, int action);
    void RectangleT1_MouseMove(int x, int y);
    bool Canvas_MouseDown(int n, int x, int y);
    void Canvas_MouseEnter();
    void Canvas_MouseExit();
    bool Rectangle_MouseDown(int k, int x, int y);
    void Rectangle_MouseEnter();
    void Rectangle_MouseExit();
    void Canvas26_DoubleClick(int x, int y);
    bool CanvasCadenas_MouseDown(int x, int y);
    void CanvasCadenas_MouseEnter();
    void CanvasCadenas_MouseExit();
    bool LabelAide_MouseDown(int x, int y);
    void LabelAide_MouseEnter();
    void LabelAide_MouseExit();
    bool CanvasCorbeille_DragEnter(DragItem& item, int action);
    void CanvasCorbeille_MouseEnter();
    bool CanvasCorbeille_MouseWheel(int x, int y, int deltaX, int deltaY);
    void CanvasminiA_MouseEnter();
    void CanvasminiA_MouseExit();
    bool CanvasminiA_MouseDown(int x, int y);
    void Timer1_Action();
    void Timer2_Action();
    void Timer3_Action();
    void Timer4_Action();
    void Timer5_Action();
    void Timer6_Action();
    void Timer7_Action();
    void Timer8_Action();
    void Timer9_Action();
    void Timer10_Action();
    void Timer11_Action();

    // ---- Window events ----
    void Event_Open() override;
    void Event_Close() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_Activate() override;
    void Event_MouseUp(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseCancel() override;
    void Event_Resized() override;
    bool Event_CancelClose(bool appQuitting) override;
    // The menu item "Untitled", which no menu bears.
    bool Untitled_Action();

    // ---- Methods ----
    void Changercouleur();
    void Clicksurcanevas();
    void Modifiercontenu();
    void Actualiseraffichagegeneral();
    void Actualiseraffichageligne(int ligne);
    void Sauvegardercontenu();
    void Contenumodifie();
    bool Momentpourenregistrer() const;
    bool Sauvegarderenfond();
    void Chargercontenu();
    void preparerFedition();
    void ClicksurrectangleT();
    void Viderleplateau();
    void ClicksurRectangleCouleur(int onglet);
    void CalculercouleurB(int couleur);
    void SurvolrectangleT();
    void SortierectangleT();
    void DeplacerPlateau();
    void RecopierContenu(int destination, int source);
    void FeditionClose();
    void DeplacerCouleur();
    void SurvolRectangleCouleur();
    void SortieRectangleCouleur();
    void RecopierCouleur(int destination, int source);
    void NouveauDrop();
    void ViderCouleur();
    void AfficherAide();
    void DesensibiliserFPR();
    void ResensibiliserFPR();
    void verscadenas0();
    void verscadenas1();
    void AttribuerlesControles();
    void AfficherHT();
    void CacherHT();
    void SurvolCanvas();
    void SortieCanvas();
    void AttendreMajT();
    void AttendreMajC();
    void DesensibiliserFPRlight();
    void Deposercontenu();
    void MasquerFenetres();
};
