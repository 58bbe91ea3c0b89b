// A window left with its number: the names check must refuse both the file
// name and the class name.
class TForm5 {};
