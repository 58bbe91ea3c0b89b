# Widget-free files of the object management: the lines of the object lists
# and the rules of the hub and the listing.
kv_model(ListingRules.cpp ObjectListEntries.cpp OperationsHubRules.cpp)
