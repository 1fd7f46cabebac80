// The class body names of ACampusRide, for GENERATED_BODY(). Included last by CampusRide.h.
#undef UCLASS_CURRENT
#undef UCLASS_CURRENT_SUPER
#define UCLASS_CURRENT ACampusRide
#define UCLASS_CURRENT_SUPER AActor
