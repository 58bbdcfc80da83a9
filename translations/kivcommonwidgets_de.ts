<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KIV::Common::Widgets::Controls::AlignmentComboBox</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::ArrowStyleComboBox</name>
    <message>
        <source>Arrow Style</source>
        <translation>Pfeilspitze</translation>
    </message>
    <message>
        <source>Line Arrow</source>
        <translation>Linienpfeil</translation>
    </message>
    <message>
        <source>Hollow Arrow</source>
        <translation>Hohler Pfeil</translation>
    </message>
    <message>
        <source>Filled Arrow</source>
        <translation>Gefüllter Pfeil</translation>
    </message>
    <message>
        <source>No Arrow</source>
        <translation>Kein Pfeil</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::BorderStyleComboBox</name>
    <message>
        <source>Borders</source>
        <translation>Rahmenlinien</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <source>All Borders</source>
        <translation>Alle Rahmen</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::BrushStyleComboBox</name>
    <message>
        <source>Brush Style</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfläche</translation>
    </message>
    <message>
        <source>Extremely Dense</source>
        <translation>Äußerst dicht</translation>
    </message>
    <message>
        <source>Very Dense</source>
        <translation>Sehr dicht</translation>
    </message>
    <message>
        <source>Somewhat Dense</source>
        <translation>Ziemlich dicht</translation>
    </message>
    <message>
        <source>Half Dense</source>
        <translation>Halb dicht</translation>
    </message>
    <message>
        <source>Somewhat Sparse</source>
        <translation>Ziemlich licht</translation>
    </message>
    <message>
        <source>Very Sparse</source>
        <translation>Sehr licht</translation>
    </message>
    <message>
        <source>Extremely Sparse</source>
        <translation>Äußerst licht</translation>
    </message>
    <message>
        <source>Horizontal Lines</source>
        <translation>Waagerechte Linien</translation>
    </message>
    <message>
        <source>Vertical Lines</source>
        <translation>Senkrechte Linien</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Backward Diagonal Lines</source>
        <translation>Steigende Diagonalen</translation>
    </message>
    <message>
        <source>Forward Diagonal Lines</source>
        <translation>Fallende Diagonalen</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Diagonales Gitter</translation>
    </message>
    <message>
        <source>No Brush</source>
        <translation>Kein Muster</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::ColorButton</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Choose a color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Choose the font color</source>
        <translation>Schriftfarbe wählen</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>%1, %2 % opaque</source>
        <translation>%1, %2 % deckend</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Farbe kopieren</translation>
    </message>
    <message>
        <source>Paste Color</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A colour button&apos;s own name and its colour, read when a label names the button.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::ColorComboBox</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>%1, %2 % opaque</source>
        <translation>%1, %2 % deckend</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Farbe kopieren</translation>
    </message>
    <message>
        <source>Paste Color</source>
        <translation>Farbe einfügen</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::ColorPushButton</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Choose a color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Benutzerdefinierte Farbe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>%1, %2 % opaque</source>
        <translation>%1, %2 % deckend</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Farbe kopieren</translation>
    </message>
    <message>
        <source>Paste Color</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A colour button&apos;s own name and its colour, read when a label names the button.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::ColorRowMenu</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>%1, %2 % opaque</source>
        <translation>%1, %2 % deckend</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::ColorToolButton</name>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Benutzerdefinierte Farbe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Farbe entfernen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>%1, %2 % opaque</source>
        <translation>%1, %2 % deckend</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Farbe kopieren</translation>
    </message>
    <message>
        <source>Paste Color</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A colour button&apos;s own name and its colour, read when a label names the button.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::FormattingToolButton</name>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Formatierung entfernen</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Überstrichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Aligns the paragraph with the left margin</source>
        <translation>Richtet den Absatz am linken Rand aus</translation>
    </message>
    <message>
        <source>Aligns the paragraph with the right margin</source>
        <translation>Richtet den Absatz am rechten Rand aus</translation>
    </message>
    <message>
        <source>Centers the paragraph between the margins</source>
        <translation>Zentriert den Absatz zwischen den Rändern</translation>
    </message>
    <message>
        <source>Aligns the paragraph with both margins</source>
        <translation>Richtet den Absatz an beiden Rändern aus (Blocksatz)</translation>
    </message>
    <message>
        <source>Sets the text in bold</source>
        <translation>Setzt den Text fett</translation>
    </message>
    <message>
        <source>Removes the formatting of the text</source>
        <translation>Entfernt die Formatierung des Textes</translation>
    </message>
    <message>
        <source>Sets the text in italics</source>
        <translation>Setzt den Text kursiv</translation>
    </message>
    <message>
        <source>Draws a line over the text</source>
        <translation>Überstreicht den Text</translation>
    </message>
    <message>
        <source>Draws a line through the text</source>
        <translation>Streicht den Text durch</translation>
    </message>
    <message>
        <source>Lowers the text below the line</source>
        <translation>Stellt den Text tief</translation>
    </message>
    <message>
        <source>Raises the text above the line</source>
        <translation>Stellt den Text hoch</translation>
    </message>
    <message>
        <source>Shows the text in the chosen color</source>
        <translation>Zeigt den Text in der gewählten Farbe</translation>
    </message>
    <message>
        <source>Draws a line under the text</source>
        <translation>Unterstreicht den Text</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::LineStyleComboBox</name>
    <message>
        <source>Line Style</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash Dot</source>
        <translation>Strich-Punkt</translation>
    </message>
    <message>
        <source>Dash Dot Dot</source>
        <translation>Strich-Punkt-Punkt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::LineWeightComboBox</name>
    <message>
        <source>Line Weight</source>
        <translation>Linienstärke</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Controls::StandardPalette</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark Gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>Hellgrau</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::Dialogs::FileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::EnhancedMainWindow::EnhancedMainWindow</name>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::EnhancedMainWindow::PinnableTitleBarWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Abdocken</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::EnhancedMainWindow::PinnableToolBar</name>
    <message>
        <source>More Docks</source>
        <translation>Weitere Andockfenster</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::ItemModels::BlankRowModel</name>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::RichTextEditWidget</name>
    <message>
        <source>Font Family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>List Style</source>
        <translation>Listenformat</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Rich text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>Default Actions</source>
        <translation>Standardaktionen</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::ToolBarManager::ToolBarDialog</name>
    <message>
        <source>&lt;SEPARATOR&gt;</source>
        <translation>&lt;TRENNLINIE&gt;</translation>
    </message>
    <message>
        <source>Custom Toolbar</source>
        <translation>Benutzerdefinierte Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Save the toolbar layout last applied to a file</source>
        <translation>Die zuletzt übernommene Symbolleistenanordnung in einer Datei speichern</translation>
    </message>
    <message>
        <source>Export toolbar layout</source>
        <translation>Symbolleistenanordnung exportieren</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Replace every toolbar with a layout saved in a file</source>
        <translation>Alle Symbolleisten durch eine in einer Datei gespeicherte Anordnung ersetzen</translation>
    </message>
    <message>
        <source>Import toolbar layout</source>
        <translation>Symbolleistenanordnung importieren</translation>
    </message>
    <message>
        <source>Export Toolbar Layout</source>
        <translation>Symbolleistenanordnung exportieren</translation>
    </message>
    <message>
        <source>Some changes to the toolbars are not applied yet. Apply them before exporting? Otherwise the layout applied last is exported.</source>
        <translation>Einige Änderungen an den Symbolleisten sind noch nicht übernommen. Sollen sie vor dem Exportieren übernommen werden? Sonst wird die zuletzt übernommene Anordnung exportiert.</translation>
    </message>
    <message>
        <source>Toolbar layouts (*.toolbars)</source>
        <translation>Symbolleistenanordnungen (*.toolbars)</translation>
    </message>
    <message>
        <source>The toolbar layout could not be written to %1:
%2</source>
        <translation>Die Symbolleistenanordnung konnte nicht in %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Import Toolbar Layout</source>
        <translation>Symbolleistenanordnung importieren</translation>
    </message>
    <message>
        <source>The toolbar layout could not be read from %1:
%2</source>
        <translation>Die Symbolleistenanordnung konnte nicht aus %1 gelesen werden:
%2</translation>
    </message>
    <message>
        <source>%1 is not a toolbar layout, or it is damaged. The toolbars are left as they are.</source>
        <translation>%1 ist keine Symbolleistenanordnung oder ist beschädigt. Die Symbolleisten bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Importing %1 replaces every toolbar at once with the layout it holds, and changes not applied yet are lost. Import it?</source>
        <translation>Das Importieren von %1 ersetzt alle Symbolleisten auf einmal durch die darin gespeicherte Anordnung; noch nicht übernommene Änderungen gehen verloren. Jetzt importieren?</translation>
    </message>
    <message>
        <source>Rename Toolbar</source>
        <translation>Symbolleiste umbenennen</translation>
    </message>
    <message>
        <source>A toolbar named &quot;%1&quot; exists already. Choose another name.</source>
        <translation>Eine Symbolleiste namens „%1“ gibt es bereits. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::ToolBarManager::ToolBarManager</name>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
</context>
<context>
    <name>KIV::Common::Widgets::ToolBarManager::ToolBarMenu</name>
    <message>
        <source>Configure Toolbars...</source>
        <translation>Symbolleisten einrichten...</translation>
    </message>
</context>
<context>
    <name>toolbarDialog</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Symbolleisten anpassen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Symbolleisten</translation>
    </message>
    <message>
        <source>Create a new toolbar</source>
        <translation>Neue Symbolleiste erstellen</translation>
    </message>
    <message>
        <source>New toolbar</source>
        <translation>Neue Symbolleiste</translation>
    </message>
    <message>
        <source>Remove the selected toolbar</source>
        <translation>Ausgewählte Symbolleiste entfernen</translation>
    </message>
    <message>
        <source>Remove toolbar</source>
        <translation>Symbolleiste entfernen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Current Toolbar Actions</source>
        <translation>Aktionen der aktuellen Symbolleiste</translation>
    </message>
    <message>
        <source>Move action up</source>
        <translation>Aktion nach oben verschieben</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Remove action from toolbar</source>
        <translation>Aktion aus der Symbolleiste entfernen</translation>
    </message>
    <message>
        <source>Remove action</source>
        <translation>Aktion entfernen</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>Add action to toolbar</source>
        <translation>Aktion zur Symbolleiste hinzufügen</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Move action down</source>
        <translation>Aktion nach unten verschieben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Show only the actions whose names hold every word typed here</source>
        <translation>Nur die Aktionen zeigen, deren Namen jedes hier eingegebene Wort enthalten</translation>
    </message>
    <message>
        <source>Filter actions</source>
        <translation>Aktionen filtern</translation>
    </message>
    <message>
        <source>Rename the selected toolbar</source>
        <translation>Ausgewählte Symbolleiste umbenennen</translation>
    </message>
    <message>
        <source>Rename toolbar</source>
        <translation>Symbolleiste umbenennen</translation>
    </message>
</context>
</TS>
