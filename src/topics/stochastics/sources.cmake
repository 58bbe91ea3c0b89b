# The widget-free files of the stochastics topics.
