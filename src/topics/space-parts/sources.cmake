# What the space topics share: the frame of their windows, the visible piece of
# straight lines in the 3D window, the position of two lines to each other and
# the label placing of the sphere sheets. The files here that use widgets
# (directly or through the widget layer of the platform and the form helpers);
# every other file here goes to kv_model.
kv_widgets(SpaceTopicFrame.cpp)
