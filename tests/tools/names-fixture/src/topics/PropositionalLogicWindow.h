// A window named after what it shows; the check leaves it alone.
class PropositionalLogicWindow {};
