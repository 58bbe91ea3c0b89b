// Declares the control, menu and dialog classes of the widget layer, for the
// headers that name them only through pointers.
#pragma once

namespace kv {

class BitBtn;
class Bevel;
class Button;
class CheckBox;
class CheckListBox;
class ColorDialog;
class ComboBox;
class Edit;
class FileDialog;
class FontDialog;
class Form;
class GroupBox;
class Image;
class Label;
class ListBox;
class MainMenu;
class MaskEdit;
class Memo;
class MenuItem;
class OpenDialog;
class PageControl;
class PaintBox;
class Panel;
class PopupMenu;
class PrintDialog;
class ProgressBar;
class RadioButton;
class RadioGroup;
class SaveDialog;
class ScrollBar;
class Shape;
class SpeedButton;
class SpinEdit;
class StatusBar;
class StringGrid;
class TabSheet;
class TimePicker;
class Timer;
class TrackBar;

}  // namespace kv
