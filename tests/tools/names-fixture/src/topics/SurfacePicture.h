// A window class numbered in another case is still numbered.
class Tform7 {};
