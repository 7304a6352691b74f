// The page's services, created once in order at the entry point and looked up by key.

/** Names a service; the type parameter is the service's own type. */
export interface ServiceKey<T> {
  readonly name: string;
  /** Never set: it only carries the type. */
  readonly type?: T;
}

export function serviceKey<T>(name: string): ServiceKey<T> {
  return { name };
}

export interface Services {
  /** The service under this key; throws when none was provided. */
  get<T>(key: ServiceKey<T>): T;
}

export interface ServiceRegistry extends Services {
  /** Adds the service under its key and returns it; a key takes one service only. */
  provide<T>(key: ServiceKey<T>, service: T): T;
}

export function createServiceRegistry(): ServiceRegistry {
  const services = new Map<ServiceKey<unknown>, unknown>();
  return {
    get<T>(key: ServiceKey<T>): T {
      if (!services.has(key)) throw new Error(`The service "${key.name}" was not provided.`);
      return services.get(key) as T;
    },
    provide(key, service) {
      if (services.has(key)) throw new Error(`The service "${key.name}" was provided twice.`);
      services.set(key, service);
      return service;
    },
  };
}
