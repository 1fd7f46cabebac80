// The class body names of ACampusOverlay, for GENERATED_BODY(). Included last by CampusOverlay.h.
#undef UCLASS_CURRENT
#undef UCLASS_CURRENT_SUPER
#define UCLASS_CURRENT ACampusOverlay
#define UCLASS_CURRENT_SUPER AHUD
