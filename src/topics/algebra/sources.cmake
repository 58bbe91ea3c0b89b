# The widget-free files of the algebra topics.
